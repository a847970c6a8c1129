/*
 * Drives the can from its contacts with a bed, with isTriggered as the latch between the
 * callbacks: begin sets it, stay needs it and end clears it.
 */
#include "game/gadgets/CollisionForWater.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/gadgets/MudDigging.h"
#include "game/gadgets/WaterCan.h"

namespace vet {

ENG_COMPONENT(CollisionForWater) { t.field("WC", &CollisionForWater::WC); }

void CollisionForWater::onTriggerBegin(const eng::Contact& contact) {
  // The latch keeps a second bed, touched before the first is left, from calling WaterPlant again.
  if (!WC || isTriggered || !gameObject().activeInHierarchy() || !contact.otherObject().compareTag(MudDigging::kTag))
    return;
  WC->WaterPlant();
  isTriggered = true;
}

void CollisionForWater::onTriggerStay(const eng::Contact& contact) {
  // Growth needs the latch and WC->IsEmpty both set; until then a stay changes nothing on the bed.
  if (!WC || !WC->IsEmpty || !isTriggered || !contact.otherObject().compareTag(MudDigging::kTag)) return;
  if (auto* bed = contact.otherObject().getComponent<MudDigging>()) bed->FlowerGrowing();
}

void CollisionForWater::onTriggerEnd(const eng::Contact& contact) {
  // Only leaving the bed stops the watering: brushing past a tool lying beside it must not.
  if (!contact.otherObject().compareTag(MudDigging::kTag)) return;
  if (WC) WC->StopWatering();
  isTriggered = false;
}

}  // namespace vet
