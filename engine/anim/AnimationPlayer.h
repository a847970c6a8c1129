#pragma once
// AnimationPlayer: plays named clips on its object ("play clip X": X becomes the current clip and plays from
// its start). Events behave as in Animator.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationPlayer : public Component {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;
  std::shared_ptr<AnimationClip> clip;  // current clip
  bool playOnStart = true;

  bool play(const std::string& name);  // false when it has no clip of that name
  bool play();                         // the current clip
  void stop();
  bool isPlaying() const;

  void onStart() override;
  void advance(float dt);

 private:
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace eng
