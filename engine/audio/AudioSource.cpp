#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"

namespace eng {

ENG_COMPONENT(AudioSource) {
  t.field("clip", &AudioSource::clip);
  t.field("loop", &AudioSource::loop);
  t.field("volume", &AudioSource::volume);
  t.field("playOnStart", &AudioSource::playOnStart);
}

void AudioSource::play() {
  if (clip && Engine::exists()) Engine::get().audio().start(*this, clip, 1, false);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (oneShot && Engine::exists()) Engine::get().audio().start(*this, oneShot, volumeScale, true);
}

void AudioSource::stop() {
  if (Engine::exists()) Engine::get().audio().stop(*this);
}

bool AudioSource::isPlaying() const { return Engine::exists() && Engine::get().audio().isPlaying(*this); }

void AudioSource::onEnable() {
  if (started_ && playOnStart) play();
}

void AudioSource::onStart() {
  started_ = true;
  if (playOnStart) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace eng
