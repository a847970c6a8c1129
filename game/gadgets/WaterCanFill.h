#pragma once
// WaterCanFill: the garden tap. A press on its handle (TapToPress) turns it on or off, playing the handle's
// states TapOn / TapOff and the click; while on, the water runs (its own looping player) and its stream
// (the handle's first child) shows, reaching the can standing on the point under the tap (CheckChildOf),
// which then fills, or the ground, where a puddle (GroundSplash) grows. Turned off, the puddle dries up.
#include <memory>

#include "engine/api/Anim.h"
#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class WaterCan;

class WaterCanFill : public eng::Component {
 public:
  static constexpr float kPuddleRate = 0.1f;

  eng::Handle<vet::WaterCan> WaterCan;
  eng::Handle<eng::GameObject> CheckChildOf;
  eng::Handle<eng::GameObject> TapToPress;
  std::shared_ptr<eng::AnimationClip> TapOn, TapOff;
  eng::Handle<eng::GameObject> GroundSplash;
  Clip TapClick;

  void onStart() override;
  void onUpdate() override;

  bool isOn() const { return isTurned; }

 private:
  void press();
  eng::GameObject* stream() const;

  bool hasChild = false;
  bool isTurned = false;
  eng::Handle<eng::AudioSource> WaterRunning;
};

}  // namespace vet
