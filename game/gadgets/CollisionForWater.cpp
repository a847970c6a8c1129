/*
 * Turns contacts with a bed into one WaterPlant call, then into growth on the stay steps.
 */
#include "game/gadgets/CollisionForWater.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gadgets/MudDigging.h"
#include "game/gadgets/WaterCan.h"

namespace vet {

ENG_COMPONENT(CollisionForWater) { t.field("WC", &CollisionForWater::WC); }

void CollisionForWater::onTriggerBegin(const eng::Contact& contact) {
  // While isTriggered is set, touching a second bed does not call WaterPlant again.
  if (!WC || isTriggered || !gameObject().activeInHierarchy() || !contact.otherObject().compareTag(MudDigging::kTag))
    return;
  WC->WaterPlant();
  isTriggered = true;
}

void CollisionForWater::onTriggerStay(const eng::Contact& contact) {
  if (!WC || !WC->IsEmpty || !isTriggered || !contact.otherObject().compareTag(MudDigging::kTag)) return;
  if (auto* bed = contact.otherObject().getComponent<MudDigging>()) bed->FlowerGrowing();
}

void CollisionForWater::onTriggerEnd(const eng::Contact&) {
  if (WC) WC->StopWatering();
  // Cleared whichever contact ended, so the next bed to begin a contact can start the watering
  // again.
  isTriggered = false;
}

}  // namespace vet
