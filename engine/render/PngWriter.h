#pragma once
// PngWriter: RGBA pixels (4 bytes a pixel, rows from the top) as PNG bytes, quickly. Each row is stored as its
// difference from the row above (PNG filter "Up") and deflated at zlib's fastest level: a screenshot is mostly
// flat colour, which this makes small in a fraction of the time of an adaptive encoder. A picture without
// transparency is stored as RGB.
#include <cstdint>
#include <string>

namespace eng {

class PngWriter {
 public:
  // The PNG file's bytes ("" when the size is empty or too large for one picture).
  static std::string encode(const std::uint8_t* rgba, int width, int height, int stride);
  // Writes them to `file`; false when it cannot.
  static bool write(const std::string& file, const std::uint8_t* rgba, int width, int height, int stride);
};

}  // namespace eng
