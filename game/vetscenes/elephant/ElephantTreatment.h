#pragma once
// ElephantTreatment: the stages of the treatment (Activity::ElephantTreatment). The pain-dots button pops up;
// its press (PainDotsPopUp) opens the ear close-up and brings the medicine bottle in; the bottle's pour shows
// the dropper, which dabs medicine on every sore dot (opacity up); then the dots give way to a rash that the
// spray soothes away (opacity down), and the happy elephant shows.
#include "engine/api/Core.h"
#include "game/vetscenes/HubScript.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

class GeneralElephantWork;

class ElephantTreatment : public HubStage<GeneralElephantWork> {
 public:
  static constexpr eng::Vec3 kBottleIn{-14.18f, -1.25f, 0};
  static constexpr eng::Vec3 kSprayIn{5.3f, -3.66f, 0};
  // Opacity progress of a spot, per second of contact step: each new contact moves it by rate * step.
  static constexpr float kMedicineRate = 9, kMedicineDone = 0.9f;  // up; done above
  static constexpr float kSprayRate = 9, kSprayDone = 0.1f;        // down; done below
  static constexpr float kRashShown = 0.4f;

  using HubStage::HubStage;

  void Start() override;
  void PainDotsPopUp();
  // The bottle has poured: the dropper shows.
  void MedicineOut();
  // A new contact of the dropper (medicine) or the spray with a spot; the last spot ends the tool's step.
  void Medicine(eng::GameObject& spot, eng::GameObject& tool, float dt);
  void Spray(eng::GameObject& spot, eng::GameObject& tool, float dt);

 private:
  // The idle hint's next move: `tool` to the first spot still pending.
  void waitForSpot(const eng::Handle<eng::GameObject>& tool, const ObjectList& pending);
  eng::Sequence bottleIn();
  eng::Sequence elephantMedicWork();
  eng::Sequence End();
};

}  // namespace vet
