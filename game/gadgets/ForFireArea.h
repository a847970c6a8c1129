#pragma once
// ForFireArea: a fireplace. Once wood (anything but the lighter itself) lies on one of its points
// (checkForChild), the lighter ("Lighter" tag) touching the area lights the fire: Fire plays and FireSound
// sounds. Only the beginning of a touch counts, and the area must see the wood again (two frames) before it
// can be lit once more.
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class ForFireArea : public eng::Component {
 public:
  static constexpr const char* kLighterTag = "Lighter";

  std::vector<eng::Handle<eng::GameObject>> checkForChild;
  eng::Handle<eng::ParticleSystem> Fire;
  Clip FireSound;

  void onStart() override { HasWood = CanBurn = false; }
  void onUpdate() override;
  void onTriggerBegin(const eng::Contact& contact) override;

  bool canBurn() const { return CanBurn; }

 private:
  bool HasWood = false;
  bool CanBurn = false;
};

}  // namespace vet
