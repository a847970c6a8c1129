#pragma once
// Sprite: a region of a texture with a pivot, a pixels-per-unit scale and optional slicing borders.
// As an asset: "sprites/lion/germ.svg" (or .png). A sidecar "<file>.json" may set
// { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [left, bottom, right, top], "filter": "Point" }
// (border in pixels; filter "Point" or "Linear", the default). SVG art is drawn in sprite pixels: region,
// border and pixelsPerUnit count the file's own pixels, whatever size its texture was rasterised at (sheet()).
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Assets;
class Texture;

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // y from the top of the texture
};

class Sprite {
 public:
  std::shared_ptr<Texture> texture;
  PixelRect region;
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};        // 0..1 of the region, from its bottom-left
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels, for sliced drawing
  std::string path;                // content path it was loaded from ("" when made in code)
  // The whole texture's size in sprite pixels; 0 when it is the texture's own size in pixels (set when the
  // picture was rasterised at another size than its file's, or is still to be decoded).
  Vec2 sheetSize{0, 0};

  Vec2 size() const { return {region.w / pixelsPerUnit, region.h / pixelsPerUnit}; }  // world units
  std::size_t memoryBytes() const;  // its texture's
  // Kept but not shown: its texture packs itself when nothing else holds it (Texture::keep); the bytes held then.
  std::size_t keep();
  // The texture's size in sprite pixels: texture coordinates are sprite pixels divided by it.
  Vec2 sheet() const;

  static std::shared_ptr<Sprite> loadAsset(Assets& assets, const std::string& path, std::string& error);
  // A sprite over a region of a texture; an empty region (the default) takes the whole texture.
  static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture, PixelRect region = {},
                                             Vec2 pivot = {0.5f, 0.5f},
                                             float pixelsPerUnit = 100);

 private:
  // Reads the "<file>.json" sidecar, if any, into `sprite`; nullptr and `error` when it is malformed.
  static std::shared_ptr<Sprite> withSidecar(std::shared_ptr<Sprite> sprite, const std::string& file,
                                             const std::string& path, std::string& error);
};

}  // namespace eng
