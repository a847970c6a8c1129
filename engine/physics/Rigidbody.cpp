/*
 * Attaches an enabled Rigidbody to the running physics world, detaches it when disabled, and lists
 * its fields for the content registry. Without a running world both hooks do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Registry.h"
#include "engine/core/Running.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void Rigidbody::onEnable() {
  if (PhysicsWorld* world = Running<PhysicsWorld>::get()) world->addRigidbody(*this);
}

void Rigidbody::onDisable() {
  if (PhysicsWorld* world = Running<PhysicsWorld>::get()) world->removeRigidbody(*this);
}

// Scene files hold these strings, so renaming one stops existing scenes from matching it.
std::vector<std::pair<const char*, Rigidbody::BodyType>> EnumNames<Rigidbody::BodyType>::names() {
  return {{"Dynamic", Rigidbody::BodyType::Dynamic},
          {"Kinematic", Rigidbody::BodyType::Kinematic},
          {"Static", Rigidbody::BodyType::Static}};
}

}  // namespace eng

using eng::Rigidbody;
ENG_COMPONENT(Rigidbody) {
  t.field("bodyType", &Rigidbody::bodyType);
  t.field("gravityScale", &Rigidbody::gravityScale);
  t.field("freezePosition", &Rigidbody::freezePosition);
  t.field("velocity", &Rigidbody::velocity);
}
