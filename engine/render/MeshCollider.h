#pragma once
// MeshCollider: makes the quad of the MeshRenderer on the same object a target of MeshCollider::raycast, the
// ray from the main camera that reports the texture coordinate it hits. It takes no part in 2D contacts or in
// the physics queries. An object without a MeshRenderer is never hit.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;
class MeshRenderer;

struct MeshHit {
  GameObject* object = nullptr;
  Vec2 uv;  // texture coordinate, 0..1, v up
};

class MeshCollider : public Component {
 public:
  // Texture coordinate (0..1, v up) of the quad at `world`, or false when the quad is not there.
  bool uvAt(Vec2 world, Vec2& uv) const;
  // The renderer whose quad is hit, or nullptr.
  MeshRenderer* renderer() const;

  // A ray from the main camera through a screen point against the enabled MeshColliders on active objects of
  // the running scenes whose object's layer is in `layerMask`.
  static std::optional<MeshHit> raycast(Vec2 screen, unsigned layerMask = ~0u);
  // The same for the world point under the screen point: the quads face the camera, so the ray meets each quad
  // there. Of several hits the topmost wins: highest sorting layer, then highest sorting order of its
  // MeshRenderer, then the later object in the running scenes.
  static std::optional<MeshHit> at(Vec2 world, unsigned layerMask = ~0u);
};

}  // namespace eng
