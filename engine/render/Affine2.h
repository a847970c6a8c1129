#pragma once
// Affine2: a 2D affine map, origin + x * axisX + y * axisY. Renderables work out their object's local plane
// to SDL pixels once, then place each vertex with two multiply-adds.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class GameObject;

struct Affine2 {
  Vec2 origin, axisX{1, 0}, axisY{0, 1};

  Vec2 apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
  // The object's local x-y plane in world space (its whole parent chain: position, rotation, scale).
  static Affine2 localToWorld(const GameObject& object);
  // This map followed by the camera's world-to-pixels mapping.
  Affine2 then(const Camera::DrawMapping& mapping) const;
  // World-space bounds of a local rectangle under this map.
  Bounds boundsOf(Vec2 localMin, Vec2 localMax) const;
};

}  // namespace eng
