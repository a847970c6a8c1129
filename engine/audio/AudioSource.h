#pragma once
// AudioSource: plays a clip. play() restarts the source's own clip; playOneShot() plays a clip on top of
// whatever the source plays, without stopping it (several may overlap). isPlaying() is true while the own clip
// or any one-shot of this source still sounds; stop() ends them all. `loop` is read when play() starts the
// own clip (one-shots never loop); `volume` (0 to 1) applies at once, also to what already plays, times a
// one-shot's volumeScale.
//
// Headless (and whenever the mixer cannot open), nothing sounds but the state is kept: a clip sounds for its
// length in real time, for ever with loop on. Every start is recorded in AudioSystem::playLog().
//
// A source that is switched off (the component or its object) stops. playOnStart plays the own clip when the
// component starts and again each time it is switched on afterwards.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool playOnStart = false;

  void play();
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void stop();
  bool isPlaying() const;
  // Every clip started on this source (own and one-shots), for tests and scripts.
  int playCount() const { return playCount_; }
  const std::shared_ptr<AudioClip>& lastPlayed() const { return lastPlayed_; }

  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  bool started_ = false;
  int playCount_ = 0;
  std::shared_ptr<AudioClip> lastPlayed_;
};

}  // namespace eng
