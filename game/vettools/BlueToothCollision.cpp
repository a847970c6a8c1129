/*
 * Passes touching and ending contacts to the row table with no filter of its own, so the rows
 * alone decide which tools matter; a contact that fits no row does nothing.
 */
#include "game/vettools/BlueToothCollision.h"

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "game/vettools/ContactRows.h"

namespace vet {

ENG_COMPONENT(BlueToothCollision) {}

void BlueToothCollision::onCollisionStay(const eng::Contact& contact) {
  ContactRows<BlueToothCollision>::Run(*this, &contact.otherObject(), ContactPhase::Stay);
}

void BlueToothCollision::onCollisionEnd(const eng::Contact& contact) {
  ContactRows<BlueToothCollision>::Run(*this, &contact.otherObject(), ContactPhase::End);
}

}  // namespace vet
