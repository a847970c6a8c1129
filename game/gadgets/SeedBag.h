#pragma once
// SeedBag: a bag of flower seeds. Let go over a dug bed's seed area it tips over, sprinkles its seeds (its
// first child's particle effect) for kSowSeconds, stands up again and gives the bed's flower the picture of
// its own number (numberOfBag); then the bed waits for the shovel to cover it. Let go anywhere else, it can
// be taken again kSettleSeconds later.
#include "engine/api/Core.h"

namespace vet {

class Interactable;
class MudDigging;

class SeedBag : public eng::Component {
 public:
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kTipSeconds = 0.5f;
  static constexpr float kSowSeconds = 2.0f;

  int numberOfBag = 0;

  void onStart() override;
  void onDestroy() override;
  void Released();

 private:
  eng::Sequence sow();

  eng::Handle<Interactable> Bag;
  eng::Handle<MudDigging> Mud;
};

}  // namespace vet
