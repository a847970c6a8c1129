#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color` (alpha included).
// Sliced mode draws the sprite's borders unscaled and stretches the middle to `size` (world units).
#include <memory>

#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Renderable {
 public:
  enum class DrawMode { Simple, Sliced };

  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};  // drawn size in sliced mode

  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;
};

}  // namespace eng
