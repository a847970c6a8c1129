#include "engine/anim/AnimationSystem.h"

namespace eng {

void AnimationSystem::update(float) {}

}  // namespace eng
