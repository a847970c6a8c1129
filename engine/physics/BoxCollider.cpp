#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace eng {

OrientedBox BoxCollider::localBox() const {
  Vec3 s = gameObject().lossyScale();
  return {{offset.x * s.x, offset.y * s.y}, {1, 0}, {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2}};
}

Bounds BoxCollider::bounds() const { return worldBox().aabb(); }

bool BoxCollider::overlapPoint(Vec2 world) const { return worldBox().contains(world); }

}  // namespace eng

using eng::BoxCollider;
ENG_COMPONENT(BoxCollider) {
  t.field("size", &BoxCollider::size);
  // Members of Collider: name the type so that they convert to members of BoxCollider.
  t.field<eng::Vec2>("offset", &BoxCollider::offset);
  t.field<bool>("isTrigger", &BoxCollider::isTrigger);
}
