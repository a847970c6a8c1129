#pragma once
// AnimalGiggle: the activity's animal answers a tap with a little hop and a giggle. It sits on the animal's
// body (whose sprite bounds are where a tap counts) and hops `parts` together (default: the body alone), so a
// face drawn as a sibling of the body moves with it. A press counts only when nothing else takes it: not the
// platform overlay, not the UI, not a collider under the finger (tools, spots and germs keep their presses),
// not while a pop-up holds the game (GameManager.ForUI). A tap during a hop, or while a part plays a clip (the
// happy end's cheer), is answered by the giggle alone.
//
// It needs no collider of its own, so no tool ever touches it.
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

class AnimalGiggle : public eng::Component {
 public:
  static constexpr const char* kSound = "sounds/giggle.wav";
  static constexpr float kHopHeight = 0.25f;  // world units
  static constexpr float kHopSeconds = 0.35f;

  ObjectList parts;

  void onUpdate() override;
  void onDisable() override;
  // The answer itself: the hop (unless one is running) and the giggle.
  void Giggle();
  bool hopping() const;
  bool playingAClip() const;  // a part's AnimationPlayer plays (the cheer)

 private:
  bool tapped() const;
  struct Hop {
    eng::Handle<eng::GameObject> part;
    eng::Vec3 from;
    eng::TweenRef tween;
  };
  std::vector<Hop> hops_;
};

}  // namespace vet
