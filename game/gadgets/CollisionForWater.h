#pragma once
// CollisionForWater: the watering can's spout trigger. Over a bed ("MudArea") it tips the can; while water
// pours it grows the bed's flower each physics step; leaving the bed stops the watering (objects the spout
// brushes past do not).
#include "engine/api/Core.h"

namespace vet {

class WaterCan;

class CollisionForWater : public eng::Component {
 public:
  bool isTriggered = false;
  eng::Handle<WaterCan> WC;

  void onTriggerBegin(const eng::Contact& contact) override;
  void onTriggerStay(const eng::Contact& contact) override;
  void onTriggerEnd(const eng::Contact& contact) override;
};

}  // namespace vet
