#pragma once
// PonyFirstCheck: the pony's first check (activity 10). The child presses the hoof opener; the close-up of
// the hoof pops up and the brush comes in. Brushing the mud patch away ends the first step (FirstCheck): the
// brush leaves and the hammer comes in for the plastic patch; hammering it away ends the second
// (SecondCheck): the close-up closes and the pony is happy.
//
// A patch can be finished by more than one report (the rubbed mask's coverage, the contact that wears it
// down, a second contact in the same physics step): each step acts on the first and ignores the rest.
#include "engine/api/Core.h"
#include "game/vetscenes/HubScript.h"

namespace vet {

class HorseWorkingScript;

class PonyFirstCheck : public HubStage<HorseWorkingScript> {
 public:
  // Closed until the brush is ready; Changing while the brush leaves and the hammer comes.
  enum class Step { Closed, Mud, Changing, Plastic, Done };

  using HubStage::HubStage;

  void Start() override;
  void PopUpMethod();
  void FirstCheck();
  void SecondCheck();

  Step step() const { return step_; }

 private:
  // The steps between the child's actions: each waits for its tweens and goes with the hub.
  eng::Sequence openHoof();
  eng::Sequence brushForHammer();
  eng::Sequence closeHoof();

  Step step_ = Step::Closed;
};

}  // namespace vet
