/*
 * Starts clips by name or the current one on a ClipPlayback, which keeps the time and fires
 * events; advance() moves that position and then writes the pose, but only once onStart has run
 * and while a clip is running.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

ENG_COMPONENT(AnimationPlayer) {
  t.field("clips", &AnimationPlayer::clips);
  t.field("clip", &AnimationPlayer::clip);
  t.field("playOnStart", &AnimationPlayer::playOnStart);
}

bool AnimationPlayer::play(const std::string& name) {
  std::shared_ptr<AnimationClip> found;
  if (clip && clip->name == name) found = clip;
  for (const auto& c : clips)
    if (!found && c && c->name == name) found = c;
  if (!found) {
    Log::warning("AnimationPlayer on \"" + gameObject().name() + "\": no clip \"" + name + "\"");
    return false;
  }
  clip = found;
  playback_.start(clip);
  return true;
}

bool AnimationPlayer::play() {
  if (!clip) return false;
  playback_.start(clip);
  return true;
}

void AnimationPlayer::stop() { playback_.stop(); }

bool AnimationPlayer::isPlaying() const { return playback_.running(); }

void AnimationPlayer::onStart() {
  started_ = true;
  if (!clip && !clips.empty()) clip = clips.front();
  // A clip asked for before the start (by another component's hooks) wins over the automatic one.
  if (playOnStart && !playback_.clip()) play();
}

void AnimationPlayer::advance(float dt) {
  if (!started_ || !playback_.running()) return;
  // The running check comes before this call and not after it, so the advance that reaches the end
  // still samples the last frame before later calls return early.
  if (!playback_.advance(dt, *this)) return;
  playback_.sample(gameObject());
}

}  // namespace eng
