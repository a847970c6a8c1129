#pragma once
// AnimationSystem: advances animators, clip players and particle effects.
namespace eng {

class AnimationSystem {
 public:
  void update(float gameDelta);
};

}  // namespace eng
