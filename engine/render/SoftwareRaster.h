#pragma once
// SoftwareRaster: the headless renderer's picture and its drawing of DrawList batches into it, giving the same
// pixels SDL's software renderer gives for the same triangles, at a fraction of the cost:
//  - two triangles a b c, a c d that make a rectangle on the pixel axes, with the texture running along its
//    sides and one colour at its corners (upright sprites, images, text, particles, the 9 pieces of a sliced
//    sprite), are drawn a row at a time: a copy of texels, or a blend of them, through a column table made
//    once per rectangle;
//  - everything else (rotated or skewed quads, fans, lines, meshes) goes through a triangle rasteriser.
//
// The rules of SDL's software renderer, kept by both paths so a screenshot does not depend on the path:
//  - corners are cut to whole pixels (towards zero) and texture coordinates to whole texels; a pixel is covered
//    when its centre lies inside (on a shared edge the top-left rule decides), so two triangles sharing a side
//    never cover a pixel twice;
//  - the texel is the interpolated texel coordinate rounded down, the largest coordinate of a triangle taken one
//    texel in (a picture drawn at its own size repeats one texel near its middle and loses its last one);
//  - pixels are straight-alpha 0xAARRGGBB words; a vertex colour other than white modulates the texel
//    (c * m / 255), and blending is out = c * a / 255 + dst * (255 - a) / 255 (exact, rounded down); plain
//    colour shapes blend as SDL's per-pixel alpha blitter does: (c * a >> 8) + (dst * (255 - a) >> 8).
//
// Nothing allocates while drawing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Vertex;

// A picture as the raster reads it: width * height straight-alpha 0xAARRGGBB words, row 0 at the top.
struct RasterPicture {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // every texel's alpha is 255
};

class SoftwareRaster {
 public:
  SoftwareRaster(int width, int height);  // transparent black

  int width() const { return width_; }
  int height() const { return height_; }

  // Every pixel set to `c` (not blended).
  void clear(Color c);
  // Draws the triangles of `indexCount` indices into `vertices` (positions in pixels, texture coordinates in
  // 0..1), textured with `picture` (blended, or copied when `blend` is false) or, when it is null, in the
  // vertices' colour (always blended).
  void draw(const RasterPicture* picture, bool blend, const Vertex* vertices, const int* indices, int indexCount);
  // The pixels as RGBA bytes, row 0 at the top, into `out` (width * height * 4 bytes); `opaque` writes every
  // alpha as 255 (a screen has no alpha of its own).
  void readRgba(std::uint8_t* out, bool opaque) const;

  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  // RGBA bytes (R G B A) as the raster's word.
  static std::uint32_t packed(const std::uint8_t* rgba) {
    return std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 | rgba[2];
  }
  // The raster's word as RGBA bytes at `rgba`.
  static void unpacked(std::uint32_t word, std::uint8_t* rgba) {
    rgba[0] = static_cast<std::uint8_t>(word >> 16);
    rgba[1] = static_cast<std::uint8_t>(word >> 8);
    rgba[2] = static_cast<std::uint8_t>(word);
    rgba[3] = static_cast<std::uint8_t>(word >> 24);
  }

  // How many quads went row by row and how many triangles through the general path (tests, benchmarks).
  struct Counts {
    long quads = 0, triangles = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  struct Corner;
  bool drawRectangle(const RasterPicture* picture, bool blend, const Vertex* v, const int* quad);
  void drawTriangle(const RasterPicture* picture, bool blend, Corner a, Corner b, Corner c);

  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  std::vector<int> columns_;  // a rectangle's texel column for each pixel column (kept: no allocation a frame)
  Counts counts_;
};

}  // namespace eng
