#pragma once
// AnimationPlayer: plays named clips on its object ("play clip X": X becomes the current clip and plays from
// its start). Events behave as in Animator (see ClipPlayback).
//
// Unlike an Animator it writes values only while a clip plays: a non-looping clip writes its last frame once,
// in the frame it ends, and from then on leaves the object alone (tweens and code may move it again). Values
// are written after tweens in the frame order, so while a clip plays it overrides tweens of what it animates.
// Switched off, it pauses where it is; switched on again, it goes on from there.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationPlayer : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;
  std::shared_ptr<AnimationClip> clip;  // current clip (when none is set, the first of `clips` at start)
  bool playOnStart = true;              // play `clip` when the component starts

  // Plays the clip named `name` (from `clips`, or the current clip); false, and a warning, when it has none.
  bool play(const std::string& name);
  bool play();  // the current clip; false when there is none
  void stop();  // stays at the pose it reached
  bool isPlaying() const;
  float time() const { return playback_.time(); }

  void onStart() override;
  void advance(float dt);

 private:
  ClipPlayback playback_;
  bool started_ = false;
};

}  // namespace eng
