/*
 * Ties a collider to the running physics world and computes its box in world space. Enabling
 * registers the collider; disabling and destroying both unregister it, and these hooks do nothing
 * when no world is running. worldBox() starts from the subclass's localBox(), where scale is
 * already applied, and adds rotation and position.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Running.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::~Collider() {
  // The lifecycle unregisters in onDisable; this only covers a collider deleted without its hooks.
  if (PhysicsWorld* world = Running<PhysicsWorld>::get(); physicsId_ && world) world->remove(*this);
}

OrientedBox Collider::worldBox() const {
  const GameObject& o = gameObject();
  OrientedBox box = localBox();
  float angle = o.rotation() * kDegToRad;
  Vec2 axis{std::cos(angle), std::sin(angle)};
  Vec2 c = box.center;
  // The centre turns with the object before the position is added: centre (2, 0) at 90 degrees
  // ends at position + (0, 2).
  box.center = o.position().xy() + Vec2{c.x * axis.x - c.y * axis.y, c.x * axis.y + c.y * axis.x};
  box.axis = axis;
  return box;
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* rb = gameObject().getComponent<Rigidbody>();
  return rb && rb->enabled() ? rb : nullptr;
}

void Collider::onEnable() {
  if (PhysicsWorld* world = Running<PhysicsWorld>::get()) world->add(*this);
}

void Collider::onDisable() {
  if (PhysicsWorld* world = Running<PhysicsWorld>::get()) world->remove(*this);
}

void Collider::onDestroy() {
  if (PhysicsWorld* world = Running<PhysicsWorld>::get()) world->remove(*this);
}

}  // namespace eng
