#include "engine/render/PictureInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/core/DecimalText.h"
#include "engine/core/FileRead.h"

namespace eng {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Builds the number from the most significant byte down, so 00 00 01 00 gives 256 whatever the
// machine's byte order. The caller must have checked that four bytes exist from `at`. The cast
// keeps a byte above 0x7f from being sign-extended over the higher bits.
std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A length such as "120", "12.5px" or "3in" in pixels; empty for a percentage or anything unreadable.
std::optional<double> length(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  double v = 0;
  auto [end, ec] = fromChars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || !std::isfinite(v) || v < 0) return std::nullopt;
  std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
  while (!unit.empty() && isSpace(unit.back())) unit.remove_suffix(1);
  const struct {
    std::string_view name;
    double pixels;
  } units[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  for (const auto& u : units)
    if (unit == u.name) return v * u.pixels;
  return std::nullopt;
}

// viewBox="minX minY width height" (spaces and/or commas between): its width and height, when all four read.
std::optional<std::pair<double, double>> viewBoxSize(std::string_view text) {
  double v[4];
  const char* p = text.data();
  const char* end = p + text.size();
  for (double& value : v) {
    while (p < end && (isSpace(*p) || *p == ',')) ++p;
    auto r = fromChars(p, end, value);
    if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    p = r.ptr;
  }
  while (p < end && (isSpace(*p) || *p == ',')) ++p;
  if (p != end || v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return std::pair{v[2], v[3]};
}

// Skips the prolog: the XML declaration, processing instructions, comments and a doctype. Returns where the
// first element starts, or npos.
std::size_t firstElement(std::string_view b) {
  std::size_t at = 0;
  for (;;) {
    at = b.find('<', at);
    if (at == std::string_view::npos) return at;
    std::string_view rest = b.substr(at);
    std::size_t skip = std::string_view::npos;
    if (rest.starts_with("<?")) skip = b.find("?>", at);
    else if (rest.starts_with("<!--")) skip = b.find("-->", at + 4);
    else if (rest.starts_with("<!")) skip = b.find('>', at);
    else return at;
    if (skip == std::string_view::npos) return skip;
    at = skip + 1;
  }
}

// The root element's attributes, read in order as an XML reader does; false with `error` when they are not
// well formed (a value without its closing quote, a name given twice, no '>'), since decoders disagree on
// what such a tag means. `selfClosed`: the tag ends with "/>".
bool rootAttributes(std::string_view b, std::size_t at, std::map<std::string, std::string, std::less<>>& out,
                    bool& selfClosed, std::string& error) {
  auto malformed = [&](const std::string& why) {
    error = "the <svg> element is malformed: " + why;
    return false;
  };
  for (;;) {
    while (at < b.size() && isSpace(b[at])) ++at;
    if (at >= b.size()) return malformed("it has no closing '>'");
    if (b[at] == '>' || b.substr(at, 2) == "/>") {
      selfClosed = b[at] == '/';
      return true;
    }
    const std::size_t nameStart = at;
    while (at < b.size() && !isSpace(b[at]) && b[at] != '=' && b[at] != '>' && b[at] != '/') ++at;
    const std::string name(b.substr(nameStart, at - nameStart));
    if (name.empty()) return malformed("a stray '" + std::string(1, b[at]) + "'");
    while (at < b.size() && isSpace(b[at])) ++at;
    if (at >= b.size() || b[at] != '=') return malformed("attribute " + name + " has no value");
    ++at;
    while (at < b.size() && isSpace(b[at])) ++at;
    if (at >= b.size() || (b[at] != '"' && b[at] != '\'')) return malformed("the value of " + name + " is not quoted");
    const std::size_t close = b.find(b[at], at + 1);
    if (close == std::string_view::npos) return malformed("the value of " + name + " has no closing quote");
    const std::string_view value = b.substr(at + 1, close - at - 1);
    if (value.find('<') != std::string_view::npos)
      return malformed("the value of " + name + " runs into the next element (a quote is missing)");
    if (!out.emplace(name, value).second) return malformed("attribute " + name + " is given twice");
    at = close + 1;
    if (at < b.size() && !isSpace(b[at]) && b[at] != '>' && b[at] != '/')
      return malformed("no space after the value of " + name);
  }
}

// Elements ('<' and a letter) and numbers (runs of digits, a fraction's digits counted with its whole part).
void count(std::string_view b, PictureInfo& info) {
  bool inNumber = false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const char c = b[i];
    if (c == '<' && i + 1 < b.size() && std::isalpha(static_cast<unsigned char>(b[i + 1]))) ++info.elements;
    const bool digit = c >= '0' && c <= '9';
    if (digit && !inNumber) ++info.numbers;
    inNumber = digit || (inNumber && c == '.');
  }
}

std::optional<PictureInfo> readSvg(std::string_view bytes, std::string& error) {
  const std::size_t open = firstElement(bytes);
  if (open == std::string_view::npos || bytes.substr(open, 4) != "<svg" || open + 4 >= bytes.size() ||
      !(isSpace(bytes[open + 4]) || bytes[open + 4] == '>' || bytes[open + 4] == '/')) {
    error = "no <svg> element first";
    return std::nullopt;
  }
  std::map<std::string, std::string, std::less<>> attributes;
  bool selfClosed = false;
  if (!rootAttributes(bytes, open + 4, attributes, selfClosed, error)) return std::nullopt;
  auto attribute = [&](std::string_view name) -> std::string_view {
    auto it = attributes.find(name);
    return it == attributes.end() ? std::string_view{} : std::string_view(it->second);
  };
  PictureInfo info;
  info.format = PictureInfo::Format::Svg;
  auto w = length(attribute("width"));
  auto h = length(attribute("height"));
  if (!w || !h) {
    auto box = viewBoxSize(attribute("viewBox"));
    if (!w && box) w = box->first;
    if (!h && box) h = box->second;
  }
  // Without a stated size the decoder sizes the picture by the bounds of its shapes, which the file can make
  // as large as it likes.
  if (!w || !h || *w <= 0 || *h <= 0) {
    error = "an SVG picture must state its width and height or a viewBox";
    return std::nullopt;
  }
  info.width = *w;
  info.height = *h;
  count(bytes, info);
  std::string_view end = bytes;
  while (!end.empty() && isSpace(end.back())) end.remove_suffix(1);
  info.whole = selfClosed || end.ends_with("</svg>");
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
    // Width sits at 16, after 8 signature, 4 length and 4 type bytes, and height follows at 20,
    // hence the 24 bytes required above. The format keeps its default, Png.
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

std::optional<PictureInfo> PictureInfo::readFile(const std::string& file, std::string& error, std::string* bytes) {
  std::string contents;
  if (FileRead::read(file, kMaxFileBytes, contents, error) != FileRead::Result::Ok) return std::nullopt;
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto info = read(contents, ext == ".svg", error);
  if (bytes) *bytes = std::move(contents);
  return info;
}

std::string PictureInfo::refusal(double scale) const {
  if (format == Format::Svg) {
    if (!whole) return "is cut short: it does not end with </svg>, so it would draw only in part";
    if (elements > kMaxSvgElements)
      return "has " + std::to_string(elements) + " elements, more than the " + std::to_string(kMaxSvgElements) +
             " a picture may have";
    if (numbers > kMaxSvgNumbers)
      return "has " + std::to_string(numbers) + " numbers (path points), more than the " +
             std::to_string(kMaxSvgNumbers) + " a picture may have";
  }
  const double w = width * scale, h = height * scale;
  if (w <= kMaxSide && h <= kMaxSide) return "";
  auto digits = [](double v) { return std::to_string(static_cast<long long>(std::min(v, 1e15))); };
  return "declares " + digits(w) + " x " + digits(h) + " pixels, more than the 4096 a side the engine draws";
}

namespace {

// Pixels for a side of `side` at `scale`; kept within int range for a side that refusal() refuses anyway.
int decodedSide(double side, double scale) {
  const double pixels = std::ceil(side) * scale;
  return std::max(1, static_cast<int>(std::lround(std::isfinite(pixels) ? std::min(pixels, 1e9) : 1.0)));
}

}  // namespace

int PictureInfo::decodedWidth(double scale) const { return decodedSide(width, scale); }

int PictureInfo::decodedHeight(double scale) const { return decodedSide(height, scale); }

}  // namespace eng
