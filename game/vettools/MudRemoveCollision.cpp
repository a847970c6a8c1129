/*
 * Hands contacts to the row table unfiltered; only the end of a contact does work of its own.
 */
#include "game/vettools/MudRemoveCollision.h"

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

ENG_COMPONENT(MudRemoveCollision) {}

void MudRemoveCollision::onCollisionStay(const eng::Contact& contact) {
  ContactRows<MudRemoveCollision>::Run(*this, &contact.otherObject(), ContactPhase::Stay);
}

void MudRemoveCollision::onCollisionEnd(const eng::Contact& contact) {
  // Stopping the loops comes first, so a loop started by the End row is not cut off at once.
  SpotProgress::StopAllLoops();
  ContactRows<MudRemoveCollision>::Run(*this, &contact.otherObject(), ContactPhase::End);
}

}  // namespace vet
