/*
 * Turns a press on the object into the running activity's Tap row, with the plain answer as the
 * fallback when Run returns false.
 */
#include "game/vettools/RainBowDown.h"

#include "engine/api/Content.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

ENG_COMPONENT(RainBowDown) {}

void RainBowDown::onPointerDown(const eng::PointerEvent&) {
  if (GameManager::Instance().ForUI) return;
  // A row that takes the tap but refuses it leaves the collider in place, so the target can be
  // tapped again.
  if (!ContactRows<RainBowDown>::Run(*this, nullptr, ContactPhase::Tap)) Answer();
}

void RainBowDown::Answer() {
  SoundManager::Effect(&SoundManager::buttonClick);
  ObjectSteps::DestroyCollider(gameObject());
}

}  // namespace vet
