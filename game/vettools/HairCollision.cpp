/*
 * Fades the hair in fixed physics steps while the brush touches it, and leaves the effects and the
 * end of the step to rows.
 */
#include "game/vettools/HairCollision.h"

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

ENG_COMPONENT(HairCollision) {}

void HairCollision::onCollisionStay(const eng::Contact& contact) {
  eng::GameObject& brush = contact.otherObject();
  if (brush.name() != kBrush) return;
  ContactRows<HairCollision>::Run(*this, &brush, ContactPhase::Stay);
  // From an alpha of 1, the fade takes about two seconds of contact. Done runs again on each later
  // step that still finds the alpha at 0 or below.
  if (SpotProgress::AddAlpha(gameObject(), -kRate * eng::Time::kFixedStep) <= 0)
    ContactRows<HairCollision>::Run(*this, &brush, ContactPhase::Done);
}

void HairCollision::onCollisionEnd(const eng::Contact& contact) {
  ContactRows<HairCollision>::Run(*this, &contact.otherObject(), ContactPhase::End);
}

}  // namespace vet
