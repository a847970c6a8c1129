#pragma once
// PictureInfo: what a picture file declares, read from its bytes without decoding it, so that a picture too
// large or too hard to decode safely is refused before any memory or time is spent on it (a 300-byte PNG can
// declare 65535 x 65535 pixels, 17 GB once decoded; a 1 MB SVG polygon can take the decoder minutes).
//
// PNG: the width and height of its header chunk. SVG: the first element must be the root <svg>, its
// attributes well formed (name="value" or name='value', each name once); its size is its width and height
// (numbers with an optional px, pt, pc, mm, cm or in unit), else its viewBox; a file that states neither is
// refused, since the decoder would size it by the bounds of its shapes. The decoder is then asked for exactly
// that size (Texture), so nothing in the file can choose another. An SVG is also counted: its elements and the
// numbers in it (every path point is two), and whether it ends with its closing </svg>.
// Other formats are not read by the engine.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class PictureInfo {
 public:
  enum class Format { Png, Svg };

  Format format = Format::Png;
  double width = 0;  // pixels (SVG sizes may have a fraction)
  double height = 0;
  // SVG only: elements, numbers, and whether the file ends with </svg> (or its root closes itself).
  std::size_t elements = 0, numbers = 0;
  bool whole = true;

  // The largest picture the engine decodes: 4096 pixels a side.
  static constexpr double kMaxSide = 4096;
  // The largest picture file read (the game's own are under 32 KB).
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  // The most an SVG may hold: the game's art has at most about 320 elements and 2,500 numbers; an SVG polygon
  // of 10,000 points (20,000 numbers) takes the decoder seconds.
  static constexpr std::size_t kMaxSvgElements = 4000, kMaxSvgNumbers = 20000;

  // `bytes`: the file (its start is enough for the size; the counts are of what is given); `svgByName`: the
  // file is named *.svg. Empty with `error` set when the bytes are neither a PNG nor an SVG, or declare no
  // readable size.
  static std::optional<PictureInfo> read(std::string_view bytes, bool svgByName, std::string& error);
  // Reads `file` (a plain file of at most kMaxFileBytes) as above; `bytes`, when given, receives its contents.
  static std::optional<PictureInfo> readFile(const std::string& file, std::string& error, std::string* bytes = nullptr);

  // Empty when the picture may be decoded at `scale` times its declared size: within kMaxSide a side, and for
  // an SVG within the counts above and whole; else why not.
  std::string refusal(double scale = 1) const;
  // The pixel size a decode at `scale` makes (at least 1 x 1).
  int decodedWidth(double scale = 1) const;
  int decodedHeight(double scale = 1) const;
};

}  // namespace eng
