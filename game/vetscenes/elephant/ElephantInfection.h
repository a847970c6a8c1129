#pragma once
// ElephantInfection: the stages of the elephant's infection (Activity::ElephantInfection). The glass comes in
// and the child drags it onto the trunk (PopUpWork); the trunk close-up opens and the child taps both nose
// bubbles (TrimmerComes after each); the trimmer comes and trims the two tufts (TrimmerBAck after the second);
// then the tweezers pick seven germs into the tray (ElephantTweezers) and the happy elephant shows.
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"

namespace vet {

class GeneralElephantWork;

class ElephantInfection {
 public:
  static constexpr eng::Vec3 kGlassExamining{0.17f, 1.09f, 0};
  static constexpr int kBubbles = 2;
  static constexpr int kTrimmerReady = 3;  // `count` once the trimmer has come
  static constexpr int kTufts = 2;

  explicit ElephantInfection(GeneralElephantWork& hub) : hub_(hub) {}

  void Start();
  void PopUpWork();
  void TrimmerComes();
  void TrimmerBAck();

 private:
  eng::Sequence wait();

  GeneralElephantWork& hub_;
};

}  // namespace vet
