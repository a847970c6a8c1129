#pragma once
// Image: a UI picture (a plain rectangle of `color` when it has no sprite).
//
// Types: Simple stretches the sprite over the rectangle; Sliced keeps the sprite's borders (Sprite::border, one
// sprite pixel per canvas unit at 100 pixels per unit) and stretches the middle, shrinking the borders when the
// rectangle is smaller than both together; Filled shows `fillAmount` (0..1) of the sprite: horizontally from
// the left (fillOrigin 0) or right (1), vertically from the bottom (0) or top (1), or radially, 360 degrees
// clockwise from the top (fillOrigin 0; 1, 2 and 3 start at the right, bottom and left). The radial angle is
// measured on the rectangle squashed to a square, so 0.125 ends exactly at a corner whatever the aspect.
// preserveAspect (Simple and Filled) fits the sprite's aspect inside the rectangle, placed by the pivot.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Texture;
struct ScreenRect;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool preserveAspect = false;

  void submit(DrawList& out) override;
  void showSprite(std::shared_ptr<Sprite> shown) override { sprite = std::move(shown); }

 private:
  // The sprite's region on its texture: u left to right, v from the bottom row to the top row (v grows down).
  struct UvBox {
    float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;
  };
  // A point of the rectangle given 0..1 from its bottom-left, with the matching texture coordinate.
  struct Mapper {
    ScreenRect const* rect;
    UvBox uv;
    Color color;
    Vertex at(float nx, float ny) const;
  };

  Texture* texture() const;
  UvBox uvBox() const;
  ScreenRect fitted(const ScreenRect& r) const;
  void quad(DrawList& out, const Mapper& m, float nx0, float ny0, float nx1, float ny1) const;
  void submitSliced(DrawList& out, const ScreenRect& r, Color color) const;
  void submitFilled(DrawList& out, const Mapper& m);
  void submitRadial(DrawList& out, const Mapper& m, float amount);

  std::vector<Vertex> fan_;  // reused by radial fills
  std::vector<int> fanIndices_;
};

}  // namespace eng
