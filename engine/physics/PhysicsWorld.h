#pragma once
// PhysicsWorld: the Box2D 2.4 world behind colliders and bodies, and the physics queries.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;

struct RayHit {
  Collider* collider = nullptr;
  Vec2 point;
  float distance = 0;
};

struct MeshHit {
  GameObject* object = nullptr;
  Vec2 uv;  // texture coordinate, 0..1, v up
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  // One fixed step of `dt` seconds: colliders follow their objects, the world steps, then contacts are
  // reported to components (never from inside Box2D's callbacks).
  void step(float dt);

  // ---- queries (layerMask: bit i = physics layer i)
  std::vector<Collider*> overlapPoint(Vec2 world, unsigned layerMask = ~0u) const;
  std::vector<Collider*> overlapCircle(Vec2 center, float radius, unsigned layerMask = ~0u) const;
  std::vector<Collider*> touching(const Collider& collider) const;
  // Every hit of the ray within `distance`, nearest first.
  std::vector<RayHit> raycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = ~0u) const;
  // A ray from the main camera through a screen point against MeshColliders on `layerMask`.
  std::optional<MeshHit> raycastMesh(Vec2 screen, unsigned layerMask = ~0u) const;

  // Backend, for colliders.
  void add(Collider& collider);
  void remove(Collider& collider);
};

}  // namespace eng
