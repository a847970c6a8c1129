/*
 * Turns a press into one Tap row. A press ignored while ForUI is set changes nothing: the collider
 * stays, so the bubble can still be tapped later.
 */
#include "game/vettools/NoseDown.h"

#include "engine/api/Content.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

ENG_COMPONENT(NoseDown) {}

void NoseDown::onPointerDown(const eng::PointerEvent&) {
  if (GameManager::Instance().ForUI) return;
  SoundManager::Effect(&SoundManager::buttonClick);
  ObjectSteps::DestroyCollider(gameObject());
  ContactRows<NoseDown>::Run(*this, nullptr, ContactPhase::Tap);
}

}  // namespace vet
