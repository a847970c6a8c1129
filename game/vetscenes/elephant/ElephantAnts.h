#pragma once
// ElephantAnts: the stages of the ants activity (Activity::ElephantAnts). The ant picture pops up; a press on
// it (AntCheck) opens the close-up of the elephant's back and brings the tweezers in; four ants into the tray
// end it (ElephantTweezers).
#include "game/vetscenes/HubScript.h"

namespace vet {

class GeneralElephantWork;

class ElephantAnts : public HubStage<GeneralElephantWork> {
 public:
  using HubStage::HubStage;

  void Start() override;
  void AntCheck();

};

}  // namespace vet
