/*
 * Hands the stay and end reports of a collision to the activity's rows; it keeps no state, and a
 * contact without a fitting row does nothing.
 */
#include "game/vettools/BlueToothCollision.h"

#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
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
