/*
 * Lists the component with the engine's physics world while it is enabled, and takes texture
 * coordinates from the MeshRenderer beside it, looked up afresh on each call.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

MeshRenderer* MeshCollider::renderer() const { return gameObject().getComponent<MeshRenderer>(); }

bool MeshCollider::uvAt(Vec2 world, Vec2& uv) const {
  const MeshRenderer* mesh = renderer();
  return mesh && mesh->uvAt(Vec3(world), uv);
}

void MeshCollider::onEnable() {
  // Without an engine there is no list to join, so nothing happens.
  if (Engine::exists()) Engine::get().physics().addMesh(*this);
}

void MeshCollider::onDisable() {
  if (Engine::exists()) Engine::get().physics().removeMesh(*this);
}

}  // namespace eng

using eng::MeshCollider;
ENG_COMPONENT(MeshCollider) {}
