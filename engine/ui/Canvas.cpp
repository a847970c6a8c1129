/*
 * Registers the canvas's scene-file fields and works out its scale from the screen size on each
 * call, caching nothing; size() divides the screen by that same scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"

namespace eng {

ENG_COMPONENT(Canvas) {
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.field("minimumWidth", &Canvas::minimumWidth);
  t.field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFactor() const {
  float sw = static_cast<float>(Camera::screenWidth());
  float sh = static_cast<float>(Camera::screenHeight());
  // Logarithms need positive ratios, and size() divides by the result.
  if (sw <= 0 || sh <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float logWidth = std::log2(sw / referenceResolution.x);
  float logHeight = std::log2(sh / referenceResolution.y);
  const float matched = std::exp2(lerp(logWidth, logHeight, matchWidthOrHeight));
  // With a 1280x720 reference, a 720x1440 screen and match 1, the blend gives 2; a minimumWidth of
  // 720 lowers it to 720 / 720 = 1.
  return minimumWidth > 0 ? std::min(matched, sw / minimumWidth) : matched;
}

Vec2 Canvas::size() const {
  float scale = scaleFactor();
  return {static_cast<float>(Camera::screenWidth()) / scale, static_cast<float>(Camera::screenHeight()) / scale};
}

}  // namespace eng
