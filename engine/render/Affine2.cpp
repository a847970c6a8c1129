/*
 * Builds an object's local-to-world map by probing its transform at three points, chains it with
 * the camera's scale and offset, and measures the box it covers.
 */
#include "engine/render/Affine2.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Affine2 Affine2::localToWorld(const GameObject& object) {
  Vec2 o = object.transformPoint({0, 0, 0}).xy();
  // Subtracting the mapped origin takes the translation out, leaving each axis as the image of one
  // unit step.
  return {o, object.transformPoint({1, 0, 0}).xy() - o, object.transformPoint({0, 1, 0}).xy() - o};
}

Affine2 Affine2::then(const Camera::DrawMapping& m) const {
  // Axes are directions, so they take the camera's scale but not its offset.
  auto scaled = [&](Vec2 v) { return Vec2{v.x * m.scale.x, v.y * m.scale.y}; };
  return {m.apply(Vec3(origin)), scaled(axisX), scaled(axisY)};
}

Bounds Affine2::boundsOf(Vec2 localMin, Vec2 localMax) const {
  Vec2 corners[4] = {apply(localMin), apply({localMax.x, localMin.y}), apply(localMax), apply({localMin.x, localMax.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace eng
