#pragma once
// SoundFileInfo: the playing time of a WAV or OGG file, read from its headers without decoding the sound.
// The silent backend uses it, so that a headless clip knows how long it would sound.
//   WAV: RIFF/WAVE with a "fmt " and a "data" chunk; frames = data bytes / block align (or the "fact"
//        chunk's frame count for compressed formats), seconds = frames / sample rate.
//   OGG: Vorbis or Opus; seconds = the last page's granule position / the sample rate of the first header
//        (Opus: 48 kHz, less its pre-skip).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class SoundFileInfo {
 public:
  // The largest sound file read (the game's longest, its music, is under 1 MB).
  static constexpr std::size_t kMaxFileBytes = 64u << 20;
  // The whole of `file`, a plain file of at most kMaxFileBytes; false and `error` (naming it) otherwise.
  static bool readFile(const std::string& file, std::string& bytes, std::string& error);
  // The length in seconds of the sound file `file`, from its first and last 64 kB when it is longer (the
  // headers, and OGG's last pages); false and `error` when it is missing, not readable, or not a plain file
  // of at most kMaxFileBytes (a FIFO or a device is never opened).
  static bool readLength(const std::string& file, float& seconds, std::string& error);
  // The same from the file's bytes.
  static bool lengthOfWav(const std::vector<std::uint8_t>& bytes, float& seconds, std::string& error);
  static bool lengthOfOgg(const std::vector<std::uint8_t>& bytes, float& seconds, std::string& error);
};

}  // namespace eng
