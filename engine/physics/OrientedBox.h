#pragma once
// OrientedBox: a rectangle in world space with its own rotation; the shape of a box collider as the queries see it.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

struct OrientedBox {
  Vec2 center;
  Vec2 axis{1, 0};  // unit vector along the box's local x axis
  Vec2 half;        // half extents along the box's own axes

  // `p` in the box's own frame, relative to its centre.
  Vec2 toLocal(Vec2 p) const {
    Vec2 d = p - center;
    return {d.x * axis.x + d.y * axis.y, -d.x * axis.y + d.y * axis.x};
  }
  bool contains(Vec2 p) const {
    Vec2 l = toLocal(p);
    return std::fabs(l.x) <= half.x && std::fabs(l.y) <= half.y;
  }
  // Distance from `p` to the box, 0 inside.
  float distanceTo(Vec2 p) const {
    Vec2 l = toLocal(p);
    float dx = std::max(std::fabs(l.x) - half.x, 0.0f);
    float dy = std::max(std::fabs(l.y) - half.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
  }
  Bounds aabb() const {
    float ex = std::fabs(axis.x) * half.x + std::fabs(axis.y) * half.y;
    float ey = std::fabs(axis.y) * half.x + std::fabs(axis.x) * half.y;
    return {center, {ex, ey}};
  }
};

}  // namespace eng
