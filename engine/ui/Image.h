#pragma once
// Image: a UI picture. Filled images show `fillAmount` (0..1) of the sprite: horizontally from the left
// (fillOrigin 0) or right (1), vertically from the bottom (0) or top (1), or radially (360 degrees clockwise
// from the top).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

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
};

}  // namespace eng
