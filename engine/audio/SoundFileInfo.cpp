#include "engine/audio/SoundFileInfo.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/FileRead.h"

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The le readers take little-endian values on any host and do no bounds check; the caller makes
// sure the bytes exist.
std::uint32_t le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint64_t le64(const Bytes& b, std::size_t at) {
  return le32(b, at) | (static_cast<std::uint64_t>(le32(b, at + 4)) << 32);
}
bool tagAt(const Bytes& b, std::size_t at, const char* tag) {
  std::size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// payload and next are offsets into the whole buffer, so next can be passed straight to readPage()
// again.
struct OggPage {
  std::uint64_t granule;
  std::uint32_t serial;
  std::size_t payload, payloadSize, next;
};

// The page starting at `at`, or false when the bytes there are not a whole page.
bool readPage(const Bytes& b, std::size_t at, OggPage& page) {
  if (!tagAt(b, at, "OggS") || at + 27 > b.size()) return false;
  std::size_t segments = b[at + 26];
  // The segment table follows the 27 fixed bytes and its entries add up to the payload size. Two
  // segments of 255 and 10 bytes give a header of 29, a payload of 265 and a next page at + 294.
  std::size_t header = 27 + segments;
  if (at + header > b.size()) return false;
  std::size_t size = 0;
  for (std::size_t i = 0; i < segments; ++i) size += b[at + 27 + i];
  page = {le64(b, at + 6), le32(b, at + 14), at + header, size, at + header + size};
  return page.next <= b.size();
}

// A file longer than both is read as its head (every header) and its tail (OGG's last pages), not whole.
constexpr std::size_t kHeadBytes = 64 << 10, kTailBytes = 64 << 10;

// `b` is the first bytes of a WAV file of `fileSize` bytes.
bool wavLength(const Bytes& b, std::size_t fileSize, float& seconds, std::string& error) {
  if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
    error = "not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  std::uint32_t rate = 0, blockAlign = 0, factFrames = 0, format = 0;
  bool haveFact = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = le32(b, at + 4);
    std::size_t body = at + 8;
    if (tagAt(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) {
      format = le16(b, body);
      rate = le32(b, body + 4);
      blockAlign = le16(b, body + 12);
    } else if (tagAt(b, at, "fact") && size >= 4 && body + 4 <= b.size()) {
      factFrames = le32(b, body);
      haveFact = true;
    } else if (tagAt(b, at, "data")) {
      if (rate == 0 || blockAlign == 0) break;
      // A streamed file may give a larger size than it holds: count what is there.
      std::size_t bytes = std::min<std::size_t>(size, fileSize - body);
      bool pcm = format == 1 || format == 3 || format == 0xFFFE;
      double frames = haveFact && !pcm ? factFrames : static_cast<double>(bytes / blockAlign);
      seconds = static_cast<float>(frames / rate);
      return true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  error = "WAV file without a usable \"fmt \" and \"data\" chunk";
  return false;
}

// The rate from the first page of `head`; the length from the last page of the stream in `tail` (a whole
// file's pages are walked in order; a tail's are found by their capture pattern).
bool oggLength(const Bytes& head, const Bytes& tail, bool whole, float& seconds, std::string& error) {
  const Bytes& b = head;
  OggPage first;
  if (!readPage(b, 0, first)) {
    error = "not an OGG file (no first page)";
    return false;
  }
  double rate = 0, preSkip = 0;
  if (first.payloadSize >= 16 && b[first.payload] == 1 && tagAt(b, first.payload + 1, "vorbis")) {
    rate = le32(b, first.payload + 12);
  } else if (first.payloadSize >= 12 && tagAt(b, first.payload, "OpusHead")) {
    rate = 48000;
    preSkip = le16(b, first.payload + 10);
  }
  if (rate <= 0) {
    error = "OGG file without a Vorbis or Opus stream";
    return false;
  }
  std::uint64_t granule = 0;
  OggPage page;
  auto take = [&] {
    if (page.serial == first.serial && page.granule != ~std::uint64_t{0}) granule = page.granule;
  };
  if (whole) {
    for (std::size_t at = 0; readPage(tail, at, page); at = page.next) take();
  } else {
    for (std::size_t at = 0; at + 4 <= tail.size(); ++at)
      if (tail[at] == 'O' && readPage(tail, at, page)) take();
  }
  seconds = static_cast<float>(std::max(static_cast<double>(granule) - preSkip, 0.0) / rate);
  return true;
}

}  // namespace

bool SoundFileInfo::lengthOfWav(const Bytes& b, float& seconds, std::string& error) {
  return wavLength(b, b.size(), seconds, error);
}

bool SoundFileInfo::lengthOfOgg(const Bytes& b, float& seconds, std::string& error) {
  return oggLength(b, b, /*whole=*/true, seconds, error);
}

bool SoundFileInfo::readFile(const std::string& file, std::string& bytes, std::string& error) {
  std::string why;
  if (FileRead::read(file, kMaxFileBytes, bytes, why) == FileRead::Result::Ok) return true;
  error = "cannot read " + file + ": it " + why;
  return false;
}

bool SoundFileInfo::readLength(const std::string& file, float& seconds, std::string& error) {
  std::string why;
  if (FileRead::examine(file, kMaxFileBytes, why) != FileRead::Result::Ok) {
    error = "cannot read " + file + ": it " + why;
    return false;
  }
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff end = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (!in || end < 0) {
    error = "cannot read " + file;
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(end);
  auto readAt = [&](std::size_t at, std::size_t count) {
    Bytes b(count);
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(count));
    b.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    in.clear();
    return b;
  };
  if (size > kHeadBytes + kTailBytes) {
    const Bytes head = readAt(0, kHeadBytes);
    std::string ignored;
    // Headers past the head (a long chunk before "data", a page larger than the tail): the whole file after all.
    if (tagAt(head, 0, "OggS") ? oggLength(head, readAt(size - kTailBytes, kTailBytes), false, seconds, ignored) && seconds > 0
                               : wavLength(head, size, seconds, ignored))
      return true;
  }
  const Bytes bytes = readAt(0, size);
  if (tagAt(bytes, 0, "OggS")) return lengthOfOgg(bytes, seconds, error);
  return lengthOfWav(bytes, seconds, error);
}

}  // namespace eng
