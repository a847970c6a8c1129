#pragma once
// AnimationSystem: advances animators, clip players and particle effects, once a frame after the tweens
// (Engine.h, step 7), with game time: at game speed 0 everything stands still.
//
// It walks the running scenes (the active one, then the scene of kept objects) depth-first in scene order
// and advances every enabled Animator, AnimationPlayer and ParticleSystem on an active object, in the order
// they are met. The list is taken before anything advances: a component that an animation event adds starts
// advancing in the next frame; one that an event switches off or destroys is skipped if its turn had not come.
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Component;
class GameObject;

class AnimationSystem {
 public:
  void update(float gameDelta);

 private:
  void collect(GameObject& root);

  std::vector<Handle<Component>> work_;  // reused every frame
  std::vector<GameObject*> stack_;
};

}  // namespace eng
