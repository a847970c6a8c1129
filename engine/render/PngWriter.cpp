/*
 * Packs pixels into a complete PNG in memory and, through write, on disk. encode checks the size,
 * chooses between RGB and RGBA, filters and deflates the rows one at a time, then wraps the result
 * in three chunks built by chunk and put32. write treats an empty string from encode as failure
 * and returns before opening the file, so a refused picture leaves an existing file as it was.
 */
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
  // The side limits are tested before width * 4 is computed, so that product stays at or below
  // 65536 and cannot overflow an int.
  if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || stride < width * 4) return "";
  auto rowAt = [&](int y) { return rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride); };
  // A picture without transparency (every screenshot) is stored without its alpha channel: a quarter less to pack.
  bool opaque = true;
  for (int y = 0; y < height && opaque; ++y)
    for (int x = 0; x < width && opaque; ++x) opaque = rowAt(y)[x * 4 + 3] == 255;
  const int channels = opaque ? 3 : 4;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);

  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return "";
  std::string packed;
  std::vector<std::uint8_t> row(rowBytes + 1), above(rowBytes, 0), current(rowBytes);
  char buffer[1 << 16];
  int status = Z_OK;
  for (int y = 0; y < height && status != Z_STREAM_ERROR; ++y) {
    const std::uint8_t* from = rowAt(y);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c)
        current[static_cast<std::size_t>(x * channels + c)] = from[x * 4 + c];
    row[0] = 2;  // Up: each byte less the one above it (nothing above the first row)
    // The subtraction wraps modulo 256: 10 below 250 is stored as 16, and a decoder adding 250
    // gets 10 back.
    for (std::size_t i = 0; i < rowBytes; ++i) row[i + 1] = static_cast<std::uint8_t>(current[i] - above[i]);
    // After the swap `above` holds the unfiltered row just used, while `current` is stale and is
    // wholly overwritten on the next pass.
    std::swap(above, current);
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
    // A full output buffer means deflate may hold more, so it is called again until it leaves
    // room. With Z_FINISH on the last row, success ends in Z_STREAM_END.
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      status = deflate(&z, flush);
      packed.append(buffer, sizeof buffer - z.avail_out);
    } while (z.avail_out == 0 && status != Z_STREAM_ERROR);
  }
  deflateEnd(&z);
  if (status != Z_STREAM_END) return "";

  std::string header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  // 8 bits a channel, RGB or RGBA, deflate, the standard filters, no interlace.
  header += std::string{8, static_cast<char>(opaque ? 2 : 6), 0, 0, 0};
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
  // Closing first flushes the buffered bytes, so a failure at that point also shows in the
  // returned state.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace eng
