#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <fstream>
#include <vector>

namespace eng {
namespace {

constexpr int kMaxSide = 1 << 14;

void put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

// A chunk: length, type, data, and the CRC of type and data.
void chunk(std::string& out, const char type[4], const std::string& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + start);
  put32(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), crcFrom, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::string PngWriter::encode(const std::uint8_t* rgba, int width, int height, int stride) {
  if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || stride < width * 4) return "";
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(height) * (rowBytes + 1));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    std::uint8_t* to = rows.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
    to[0] = 2;  // Up
    if (y == 0) {
      std::copy(row, row + rowBytes, to + 1);
      continue;
    }
    const std::uint8_t* above = row - stride;
    for (std::size_t i = 0; i < rowBytes; ++i) to[i + 1] = static_cast<std::uint8_t>(row[i] - above[i]);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_SPEED) != Z_OK)
    return "";
  packed.resize(packedSize);

  std::string header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header += std::string{8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, the standard filters, no interlace
  std::string out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", "");
  return out;
}

bool PngWriter::write(const std::string& file, const std::uint8_t* rgba, int width, int height, int stride) {
  const std::string bytes = encode(rgba, width, height, stride);
  if (bytes.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace eng
