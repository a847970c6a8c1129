#pragma once
// Animator: a state machine over clips. Each clip is a state named by the clip's name; the first clip is
// the idle (default) state and plays when the animator starts. play(state) switches at once and plays from
// the start. A non-looping state holds its last frame. Events fire once per pass, when the clip's time
// crosses their time, calling the operation on the components of the animated object.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;  // the controller's clips
  float speed = 1;

  void play(const std::string& state);
  const std::string& currentState() const;
  float stateTime() const { return time_; }
  bool isPlaying() const;  // false once a non-looping state has reached its end
  const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips; }

  void onStart() override;
  // Advanced by the AnimationSystem (after tweens), not by onUpdate.
  void advance(float dt);

 private:
  std::shared_ptr<AnimationClip> current_;
  float time_ = 0;
};

}  // namespace eng
