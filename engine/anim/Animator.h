#pragma once
// Animator: a state machine over clips. Each clip is a state named by the clip's name; the first clip is
// the idle (default) state and plays when the animator starts. play(state) switches at once and plays from
// the start; asking for the state that is already playing changes nothing (it may be asked for every frame),
// while a state that has ended starts again. A non-looping state holds its last frame. Events fire once per pass, when the clip's time
// crosses their time, calling the operation on the components of the animated object (see ClipPlayback).
//
// Frame order: the AnimationSystem advances animators after tweens, and an enabled animator writes its
// state's values every frame, also while a finished state holds its last frame. So a property that an
// animator animates cannot be moved by a tween, a drag or code while the animator is enabled; switch the
// animator off first (a disabled animator neither advances nor writes, and the object keeps its last pose).
//
// Switched off and on again (the component or its object), it restarts from the idle state, unless play()
// was called while it was off: then that state plays.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;  // the controller's clips
  float speed = 1;                                    // time scale of every state (0 or more)

  // Switches to the state named `state` and plays it from its start, unless it is the state already playing.
  // An unknown name is logged and ignored.
  void play(const std::string& state);
  const std::string& currentState() const;  // "" before any state played
  float stateTime() const { return playback_.time(); }
  bool isPlaying() const;  // false once a non-looping state has reached its end
  const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips; }
  bool hasState(const std::string& state) const { return find(state) != nullptr; }

  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  // Advanced by the AnimationSystem (after tweens), not by onUpdate.
  void advance(float dt);

 private:
  const std::shared_ptr<AnimationClip>* find(const std::string& state) const;
  void playIdle();

  ClipPlayback playback_;
  bool started_ = false;
  bool requested_ = false;  // play() was called since the last switch-off
};

}  // namespace eng
