#pragma once
// WashCollision: the bath tools' contacts, on the tool itself ("Sponge", "Shower", "Towel"). While the tool
// touches a spot (once per physics step):
//   1. the running activity's Stay row that fits (own name, the spot's tag) runs, if any;
//   2. what every bath shares, by the own name:
//      - "Sponge" on a "Bubble": the soap loop plays and the bubble's alpha rises by 0.5 a second; at 1 the
//        sponge's step ends once (its drag component and collider go, AllToolDrag::InStep) and it moves out;
//        once it is out, the Done row ("Sponge", other Match::Any(): the bubble may be gone by then) runs;
//      - "Shower" on a "Bubble": the bubble's alpha falls by 1 a second; at 0.1 or below the Done row
//        ("Shower", "Bubble") runs;
//      - "Towel" on a "Drop": the same, Done row ("Towel", "Drop"); the towel's rub (kTowelSound) loops while
//        it touches a drop in its step and stops when it leaves the drop or its step ends.
// A Done row of the shower or towel ends the tool's step itself and tests AllToolDrag::InStep first: two
// spots can cross the line in the same physics step.
#include "engine/api/Core.h"

namespace vet {

class WashCollision : public eng::Component {
 public:
  static constexpr const char* kSponge = "Sponge";
  static constexpr const char* kShower = "Shower";
  static constexpr const char* kTowel = "Towel";
  static constexpr const char* kBubbleTag = "Bubble";
  static constexpr const char* kDropTag = "Drop";
  static constexpr const char* kTowelSound = "sounds/towel.wav";
  static constexpr float kSoapRate = 0.5f;   // alpha per second the sponge adds
  static constexpr float kRinseRate = 1.0f;  // alpha per second the shower and the towel take
  static constexpr float kRinsed = 0.1f;

  void onCollisionStay(const eng::Contact& contact) override;
  void onCollisionEnd(const eng::Contact& contact) override;

 private:
  void soap(eng::GameObject& bubble);
  void rinse(eng::GameObject& spot);
};

}  // namespace vet
