#include "engine/tween/TweenManager.h"

namespace eng {

void TweenManager::update(float, float) {}
void TweenManager::killAll() {}

}  // namespace eng
