#include "engine/tween/TweenState.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {

// Frame deltas are floats: 30 frames of 1/60 s must end a 0.5 s pass despite rounding.
constexpr double kEpsilon = 1e-6;

// Calls a one-shot callback after taking it out of the tween, so that the callback may replace it, kill the
// tween or create new ones.
void fire(std::function<void()>& callback) {
  if (!callback) return;
  auto fn = std::move(callback);
  callback = nullptr;
  fn();
}

}  // namespace

TweenState::TweenState(Object& t, TweenTrack tr, float seconds)
    : target(&t), track(std::move(tr)), duration(std::max(0.0f, seconds)) {}

bool TweenState::targetGone() const {
  const Object* o = target.get();
  if (!o) return true;
  if (auto* object = dynamic_cast<const GameObject*>(o)) return object->destroyPending();
  if (auto* component = dynamic_cast<const Component*>(o))
    return component->destroyPending() || component->gameObject().destroyPending();
  return false;
}

bool TweenState::begin() {
  started = true;
  track.begin(relative);
  fire(onStart);
  if (!over() && targetGone()) killed = true;
  return !over() && !paused;
}

void TweenState::writeAt(double fraction, bool forward) {
  float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
  if (!forward) f = 1 - f;
  track.apply(evaluate(ease, f, easeParams), f);
}

void TweenState::complete(bool forward) {
  track.apply(forward ? 1.0f : 0.0f, forward ? 1.0f : 0.0f);
  completed = true;
  fire(onComplete);
}

void TweenState::advance(double dt) {
  if (over()) return;
  if (targetGone()) {
    killed = true;  // silently: no callback touches a dead target
    return;
  }
  if (paused) return;
  if (!started) {
    waited += dt;
    if (waited + kEpsilon < delay) return;
    dt = std::max(0.0, waited - delay);  // the part of this frame after the delay
    if (!begin()) return;
  }
  elapsed += dt;
  while (duration <= 0 || elapsed + kEpsilon >= duration) {
    bool forward = passForward(passesDone);
    ++passesDone;
    if (loops >= 0 && passesDone >= loops) {
      complete(forward);
      return;
    }
    if (duration <= 0) {  // an endless zero-length loop: one pass per update
      writeAt(1, forward);
      return;
    }
    elapsed -= duration;
  }
  writeAt(elapsed / duration, passForward(passesDone));
}

void TweenState::finish() {
  if (over()) return;
  if (targetGone()) {
    killed = true;
    return;
  }
  if (!started) {
    begin();
    if (over()) return;
  }
  int lastPass = loops > 0 ? loops - 1 : 0;
  complete(passForward(lastPass));
}

}  // namespace eng
