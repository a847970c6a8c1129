#pragma once
// ElephantAnts: the stages of the ants activity (Activity::ElephantAnts). The ant picture pops up; a press on
// it (AntCheck) opens the close-up of the elephant's back and brings the tweezers in; four ants into the tray
// end it (ElephantTweezers).
namespace vet {

class GeneralElephantWork;

class ElephantAnts {
 public:
  explicit ElephantAnts(GeneralElephantWork& hub) : hub_(hub) {}

  void Start();
  void AntCheck();

 private:
  GeneralElephantWork& hub_;
};

}  // namespace vet
