/*
 * Passes the start of a contact on to the activity's rows, with the touched object as the other
 * side.
 */
#include "game/vettools/SawalloCollision.h"

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "game/vettools/ContactRows.h"

namespace vet {

ENG_COMPONENT(SawalloCollision) {}

void SawalloCollision::onCollisionBegin(const eng::Contact& contact) {
  ContactRows<SawalloCollision>::Run(*this, &contact.otherObject(), ContactPhase::Begin);
}

}  // namespace vet
