/*
 * Shrinks a touched tuft a little on each stay report until it is small enough, then runs the Done
 * row and removes it.
 */
#include "game/vettools/TrimCollision.h"

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

ENG_COMPONENT(TrimCollision) {}

void TrimCollision::onCollisionStay(const eng::Contact& contact) {
  eng::GameObject& tuft = contact.otherObject();
  if (gameObject().name() != kTrimmer || !tuft.compareTag(kTuftTag)) return;
  // The size is tested before shrinking, so the report that takes the scale under 0.1 still
  // returns here and the next one finishes the tuft.
  if (tuft.localScale().x >= kTrimmed) {
    SpotProgress::Shrink(tuft, eng::Time::kFixedStep);
    return;
  }
  // The row runs first because it is given the tuft, which must still be whole. The collider goes
  // before the object so that no further report finishes the same tuft twice.
  ContactRows<TrimCollision>::Run(*this, &tuft, ContactPhase::Done);
  ObjectSteps::DestroyCollider(tuft);
  eng::destroy(&tuft);
}

}  // namespace vet
