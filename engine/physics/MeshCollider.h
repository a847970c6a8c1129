#pragma once
// MeshCollider: makes the quad of the MeshRenderer on the same object a target of PhysicsWorld::raycastMesh,
// the ray from the camera that reports the texture coordinate it hits. It takes no part in 2D contacts or in
// the other queries. An object without a MeshRenderer is never hit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class MeshRenderer;

class MeshCollider : public Component {
 public:
  // Texture coordinate (0..1, v up) of the quad at `world`, or false when the quad is not there.
  bool uvAt(Vec2 world, Vec2& uv) const;
  // The renderer whose quad is hit, or nullptr.
  MeshRenderer* renderer() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
