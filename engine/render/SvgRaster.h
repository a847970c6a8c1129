#pragma once
// SvgRaster: an SVG picture rasterised in pieces of bounded work, to exactly the pixels SDL_image's SVG reader
// makes of the same bytes at the same size. Underneath is the same reader, nanosvg (third_party/nanosvg, as
// SDL_image ships it): its parser, then its rasteriser's own steps, driven here a row at a time and resumable
// between any two rows instead of the whole picture in one call. A page without threads spreads a full-screen
// picture over its frames so (Texture::Decode).
//
// The rasteriser's order is kept: the picture cleared, then each visible shape's fill and then its stroke over
// the rows, then every colour un-premultiplied, then the transparent pixels' colours taken from their
// neighbours. A row that no edge of the shape reaches is skipped (there the rasteriser changes nothing), so the
// whole is also faster than the one call.
//
// Work is counted in units of about one pixel blended. step(budget) stops after the row at which its work
// reaches the budget, so a piece overruns it by at most one row's work (plus, when a shape's first row comes,
// the making of its outline: its edges).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SvgRaster {
 public:
  // Parses `svg` and fits the picture into `width` x `height` as SDL_image does: scaled by the smaller of the
  // two ratios to the file's own size, then rounded up (so it may come out a pixel smaller than asked). A side
  // of 0 takes its scale from the other one; both 0, the file's own size. failed() when it cannot be parsed.
  SvgRaster(std::string svg, int width, int height);
  ~SvgRaster();
  SvgRaster(const SvgRaster&) = delete;
  SvgRaster& operator=(const SvgRaster&) = delete;

  bool failed() const;
  int width() const;
  int height() const;
  // Does about `budget` units more of the work, and returns the units it did (0 once done()).
  std::size_t step(std::size_t budget);
  bool done() const;
  // Once done: whether every pixel is fully opaque, and the pixels (RGBA, rows from the top; moved out).
  bool opaque() const;
  std::vector<std::uint8_t> takePixels();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace eng
