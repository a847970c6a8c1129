/*
 * Forwards play and stop requests to the running AudioSystem, which holds the voices and updates
 * this source's play count and last clip. Without a running system the requests do nothing and
 * isPlaying() is false.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Running.h"

namespace eng {

ENG_COMPONENT(AudioSource) {
  t.field("clip", &AudioSource::clip);
  t.field("loop", &AudioSource::loop);
  t.field("volume", &AudioSource::volume);
  t.field("playOnStart", &AudioSource::playOnStart);
}

void AudioSource::play() {
  AudioSystem* audio = Running<AudioSystem>::get();
  if (clip && audio) audio->start(*this, clip, 1, false);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  AudioSystem* audio = Running<AudioSystem>::get();
  if (oneShot && audio) audio->start(*this, oneShot, volumeScale, true);
}

void AudioSource::stop() {
  if (AudioSystem* audio = Running<AudioSystem>::get()) audio->stop(*this);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = Running<AudioSystem>::get();
  return audio && audio->isPlaying(*this);
}

void AudioSource::onEnable() {
  // Does nothing until onStart() has run, so a source enabled before its start is not played twice
  // by playOnStart.
  if (started_ && playOnStart) play();
}

void AudioSource::onStart() {
  started_ = true;
  if (playOnStart) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace eng
