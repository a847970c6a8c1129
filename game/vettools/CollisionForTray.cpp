/*
 * Draws a slot for each contact, then lets only a tagged germ on the named drop zone reach the row
 * table, whose handler can read the slot through the encounter's self. It also holds the part of
 * Rearm that does not depend on the picker's type.
 */
#include "game/vettools/CollisionForTray.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/GemsCollision.h"

namespace vet {

ENG_COMPONENT(CollisionForTray) {
  t.field("R", &CollisionForTray::R);
  t.field("count", &CollisionForTray::count);
}

void CollisionForTray::rearmBody(eng::GameObject& picker) {
  if (!picker.getComponent<eng::BoxCollider>()) picker.addComponent<eng::BoxCollider>();
  if (!picker.getComponent<eng::Rigidbody>()) {
    auto* body = picker.addComponent<eng::Rigidbody>();
    // Without these two settings the body could fall or be pushed off its place on the tweezers.
    body->gravityScale = 0;
    body->freezePosition = true;
  }
  picker.setLocalPosition({kPickerX, kPickerY, 0});
}

void CollisionForTray::onCollisionBegin(const eng::Contact& contact) {
  R = eng::Random::index(kSlots);
  eng::GameObject& other = contact.otherObject();
  if (gameObject().name() != kDropZoneName || !other.compareTag(GemsCollision::kGermTag)) return;
  ContactRows<CollisionForTray>::Run(*this, &other, ContactPhase::Begin);
}

}  // namespace vet
