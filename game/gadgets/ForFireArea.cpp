/*
 * Two flags carry the state from the per-frame scan to the trigger callback: HasWood is set by the
 * scan, CanBurn follows in a later update, and lighting the fire clears both.
 */
#include "game/gadgets/ForFireArea.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/foundation/SoundManager.h"

namespace vet {

ENG_COMPONENT(ForFireArea) {
  t.field("checkForChild", &ForFireArea::checkForChild);
  t.field("Fire", &ForFireArea::Fire);
  t.field("FireSound", &ForFireArea::FireSound);
}

void ForFireArea::onUpdate() {
  // Tested before the scan below, so wood found in one update allows burning only from the next.
  if (!CanBurn && HasWood) {
    CanBurn = true;
    eng::Log::info("left Here");
  }
  // Once wood is found the points are not scanned again until lighting clears the flag.
  if (HasWood) return;
  for (auto& point : checkForChild) {
    // The lighter put down on a point is no wood.
    if (point && point->childCount() > 0 && !point->child(0)->compareTag(kLighterTag)) {
      eng::Log::info("right Here");
      HasWood = true;
      break;
    }
  }
}

void ForFireArea::onTriggerBegin(const eng::Contact& contact) {
  if (!CanBurn || !contact.otherObject().compareTag(kLighterTag)) return;
  eng::Log::info("Here");
  if (Fire) Fire->play();
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(FireSound);
  eng::Log::info("The fire is lit");
  HasWood = false;
  CanBurn = false;
}

}  // namespace vet
