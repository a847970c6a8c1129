#include "engine/render/PictureInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/DecimalText.h"

namespace eng {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kHeaderBytes = 64 * 1024;  // enough for any root element we draw

std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The value of attribute `name` in `tag` ("" when absent). Attribute names are matched whole.
std::string_view attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (!startsWord || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return {};
    const char quote = tag[i];
    const std::size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return {};
    return tag.substr(i + 1, end - i - 1);
  }
  return {};
}

// A length such as "120", "12.5px" or "3in" in pixels; empty for a percentage or anything unreadable.
std::optional<double> length(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  double v = 0;
  auto [end, ec] = fromChars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || !std::isfinite(v) || v < 0) return std::nullopt;
  std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  const struct {
    std::string_view name;
    double pixels;
  } units[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  for (const auto& u : units)
    if (unit == u.name) return v * u.pixels;
  return std::nullopt;
}

std::optional<PictureInfo> readSvg(std::string_view bytes, std::string& error) {
  const std::size_t open = bytes.find("<svg");
  const std::size_t close = open == std::string_view::npos ? open : bytes.find('>', open);
  if (close == std::string_view::npos) {
    error = "no <svg> element";
    return std::nullopt;
  }
  const std::string_view tag = bytes.substr(open, close - open);
  PictureInfo info;
  info.format = PictureInfo::Format::Svg;
  auto w = length(attribute(tag, "width"));
  auto h = length(attribute(tag, "height"));
  if (!w || !h) {
    // viewBox="minX minY width height"
    std::string box(attribute(tag, "viewBox"));
    std::replace(box.begin(), box.end(), ',', ' ');
    double v[4] = {0, 0, 0, 0};
    const char* p = box.data();
    const char* end = box.data() + box.size();
    for (double& value : v) {
      while (p < end && *p == ' ') ++p;
      auto r = fromChars(p, end, value);
      if (r.ec != std::errc()) break;
      p = r.ptr;
    }
    if (!w) w = std::isfinite(v[2]) ? std::abs(v[2]) : 0;
    if (!h) h = std::isfinite(v[3]) ? std::abs(v[3]) : 0;
  }
  // Without a stated size the decoder sizes the picture by the bounds of its shapes, which the file can make
  // as large as it likes.
  if (*w <= 0 || *h <= 0) {
    error = "an SVG picture must state its width and height or a viewBox";
    return std::nullopt;
  }
  info.width = *w;
  info.height = *h;
  return info;
}

}  // namespace

std::optional<PictureInfo> PictureInfo::read(std::string_view bytes, bool svgByName, std::string& error) {
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
    // The signature, then the header chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
      error = "a PNG without its header";
      return std::nullopt;
    }
    PictureInfo info;
    info.width = bigEndian32(bytes, 16);
    info.height = bigEndian32(bytes, 20);
    return info;
  }
  // An SVG is a text document: named so, or starting with its markup (not another format with "<svg" inside).
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  if (svgByName || (first != std::string_view::npos && bytes[first] == '<')) return readSvg(bytes, error);
  error = "neither a PNG nor an SVG picture";
  return std::nullopt;
}

std::optional<PictureInfo> PictureInfo::readFile(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::string head(kHeaderBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return read(head, ext == ".svg", error);
}

std::string PictureInfo::refusal(double scale) const {
  const double w = width * scale, h = height * scale;
  if (w <= kMaxSide && h <= kMaxSide) return "";
  auto whole = [](double v) { return std::to_string(static_cast<long long>(std::min(v, 1e15))); };
  return "declares " + whole(w) + " x " + whole(h) + " pixels, more than the 4096 a side the engine draws";
}

}  // namespace eng
