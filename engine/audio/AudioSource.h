#pragma once
// AudioSource: plays a clip. play() restarts the source's own clip; playOneShot() plays a clip on top of
// whatever the source plays, without stopping it. Headless, nothing sounds but the state is kept: a source is
// playing for its clip's length (for ever with loop on).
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
  // Every clip started on this source since the scene began (own and one-shots), for tests and scripts.
  int playCount() const { return playCount_; }
  const std::shared_ptr<AudioClip>& lastPlayed() const { return lastPlayed_; }

  void onStart() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  double playingUntil_ = 0;  // real time at which the own clip ends (headless bookkeeping)
  bool playing_ = false;
  int playCount_ = 0;
  std::shared_ptr<AudioClip> lastPlayed_;
};

}  // namespace eng
