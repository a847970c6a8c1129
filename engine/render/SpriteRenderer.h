#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color` (alpha included).
// The sprite's pivot sits on the object's position; flipX mirrors the picture about the pivot.
// Sliced mode draws the sprite's borders unscaled and stretches the middle to `size` (world units); when the
// borders are wider (or taller) than `size`, they shrink in proportion to fit.
//
// fillView (a background): copies of the picture, every other one mirrored, continue it past its edges as far
// as the camera's view reaches, so a screen of any shape shows no bars beside art laid out for 16:9. The
// picture itself is drawn as without the flag, and nothing more where the view lies within it. For upright,
// unturned simple sprites.
#include <memory>

#include "engine/render/Paintable.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace eng {

struct Affine2;

class SpriteRenderer : public Renderable, public Paintable {
 public:
  enum class DrawMode { Simple, Sliced };

  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};  // drawn size in sliced mode
  bool fillView = false;

  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;
  Color& paintedColor() override { return color; }
  void showSprite(std::shared_ptr<Sprite> shown) override { sprite = std::move(shown); }

  // The drawn size in world units before the object's scale: the sprite's size, or `size` when sliced.
  Vec2 drawnSize() const;

 private:
  // Local rectangle of the picture, pivot at the origin (before flipping).
  void localRect(Vec2& min, Vec2& max) const;
  void submitSimple(DrawList& out, const Affine2& toPixels) const;
  void submitSliced(DrawList& out, const Affine2& toPixels) const;
  void submitFill(DrawList& out, const Camera& camera) const;
};

}  // namespace eng
