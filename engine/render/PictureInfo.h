#pragma once
// PictureInfo: the size a picture file declares, read from its first bytes without decoding it, so that a
// picture too large to decode safely is refused before any memory is asked for it (a 300-byte PNG can declare
// 65535 x 65535 pixels, 17 GB once decoded).
//
// PNG: the width and height of its header chunk. SVG: the root element's width and height (numbers with an
// optional px, pt, pc, mm, cm or in unit), else its viewBox; a file that states neither is refused, since the
// decoder would size it by the bounds of its shapes. Other formats are not read by the engine.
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

  // The largest picture the engine decodes: 4096 pixels a side.
  static constexpr double kMaxSide = 4096;

  // `bytes`: the start of the file (the whole root element for SVG); `svgByName`: the file is named *.svg.
  // Empty with `error` set when the bytes are neither a PNG nor an SVG, or declare no readable size.
  static std::optional<PictureInfo> read(std::string_view bytes, bool svgByName, std::string& error);
  // Reads the start of `file` as above.
  static std::optional<PictureInfo> readFile(const std::string& file, std::string& error);

  // Empty when a decode at `scale` times the declared size stays within kMaxSide a side; else why not.
  std::string refusal(double scale = 1) const;
};

}  // namespace eng
