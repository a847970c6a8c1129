/*
 * Plays one clip at a time as the current state and writes its pose in each advance, even after
 * the state has ended. requested_ records that play() found its state, which keeps onStart and
 * onEnable from replacing it with the idle one; onDisable clears it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

ENG_COMPONENT(Animator) {
  t.field("clips", &Animator::clips);
  t.field("speed", &Animator::speed, 0.0f, 100.0f);  // 0 holds the pose; clips never run backwards
}

const std::shared_ptr<AnimationClip>* Animator::find(const std::string& state) const {
  for (const auto& c : clips)
    if (c && c->name == state) return &c;
  return nullptr;
}

void Animator::play(const std::string& state) {
  const std::shared_ptr<AnimationClip>* clip = find(state);
  if (!clip) {
    Log::warning("Animator on \"" + gameObject().name() + "\": no state \"" + state + "\"");
    return;
  }
  requested_ = true;
  // A state that has ended is no longer running, so asking for it again falls through and restarts
  // it.
  if (playback_.clip() == *clip && playback_.running()) return;
  playback_.start(*clip);
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return playback_.clip() ? playback_.clip()->name : none;
}

bool Animator::isPlaying() const { return playback_.running(); }

void Animator::playIdle() {
  if (!clips.empty() && clips.front()) playback_.start(clips.front());
}

void Animator::onEnable() {
  if (started_ && !requested_) playIdle();
}

void Animator::onStart() {
  started_ = true;
  if (!requested_) playIdle();
}

void Animator::onDisable() { requested_ = false; }

void Animator::advance(float dt) {
  if (!started_) return;
  if (!playback_.advance(dt * std::max(speed, 0.0f), *this)) return;
  playback_.sample(gameObject());
}

}  // namespace eng
