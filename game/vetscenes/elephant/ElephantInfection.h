#pragma once
// ElephantInfection: the stages of the elephant's infection (Activity::ElephantInfection). The glass comes in
// and the child drags it onto the trunk (PopUpWork); the trunk close-up opens and the child taps both nose
// bubbles (TrimmerComes after each); the trimmer comes and trims the two tufts (TrimmerBAck after the second);
// then the tweezers pick seven germs into the tray (ElephantTweezers) and the happy elephant shows.
#include "engine/api/Core.h"
#include "game/vetscenes/HubScript.h"

namespace vet {

class GeneralElephantWork;

class ElephantInfection : public HubStage<GeneralElephantWork> {
 public:
  static constexpr eng::Vec3 kGlassExamining{0.17f, 1.09f, 0};
  static constexpr int kBubbles = 2;
  static constexpr int kTrimmerReady = 3;  // `count` once the trimmer has come
  static constexpr int kTufts = 2;
  static constexpr const char* kBubble1 = "NoseBubble1";
  static constexpr const char* kBubble2 = "NoseBubble2";

  using HubStage::HubStage;

  void Start() override;
  void PopUpWork();
  void TrimmerComes();
  void TrimmerBAck();

  // The idle hint's next move: a bubble still to tap, or the trimmer to a tuft other than `trimmed`.
  void WaitForBubble();
  void WaitForTuft(const eng::GameObject* trimmed = nullptr);

 private:
  eng::Sequence wait();
  eng::Sequence trimmerIn();
  eng::Sequence trimmerOut();
};

}  // namespace vet
