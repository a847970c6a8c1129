#pragma once
// AudioSystem: SDL2_mixer playback, or a silent backend that keeps the same state.
//
// The mixer opens in window mode (44.1 kHz stereo); headless (EngineConfig::headless), or when SDL's audio or
// the mixer cannot open, the backend is silent: every voice is a timer that ends when its clip's length of
// real time has passed (never, for a looping own clip), so isPlaying() answers as it would with sound. With
// the mixer a voice ends when its channel stops; channels are allocated as more voices overlap.
//
// A voice is one clip sounding on one source: the source's own clip (at most one; play() replaces it) or a
// one-shot. Voices of a source that goes away end. update() (Engine.h, step 7) advances the clock, ends
// finished voices and applies volume changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

struct Mix_Chunk;

namespace eng {

struct EngineConfig;
class AudioClip;
class AudioSource;
struct Mixer;

class AudioSystem {
 public:
  explicit AudioSystem(const EngineConfig& config);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void update(float realDelta);
  bool silent() const { return !mixerOpen_; }
  double clock() const { return clock_; }  // real seconds since the system started

  // ---- what was played, oldest first, for tests and play scripts. Each start also logs an info line
  // `sound "sounds/win.wav" on "Effect"` (`sound once ...` for a one-shot).
  struct PlayRecord {
    std::string object;  // name of the source's object
    std::string clip;    // the clip's content path
    bool oneShot;
    double time;  // clock() when it started
  };
  const std::vector<PlayRecord>& playLog() const { return playLog_; }
  void clearPlayLog() { playLog_.clear(); }
  // How many times the clip at `clipPath` was started since the log was cleared.
  int playCount(const std::string& clipPath) const;

  // ---- AudioSource's backend
  void start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot);
  void stop(AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  // Level (0 to 1) of the loudest clip the source sounds now: its volume times the one-shot's scale; 0 when
  // nothing sounds. What would be heard, also with the silent backend.
  float loudness(const AudioSource& source) const;

  // Seconds of sound in a chunk decoded for the open mixer.
  static float chunkSeconds(const Mix_Chunk& chunk);

 private:
  struct Voice {
    Handle<AudioSource> source;
    std::shared_ptr<AudioClip> clip;  // kept alive while it sounds
    bool oneShot = false;
    bool loop = false;
    float volumeScale = 1;
    double until = 0;   // silent voices: clock() at which it ends
    int channel = -1;   // mixer channel, -1 for a silent voice
    int appliedVolume = -1;
  };
  bool sounding(const Voice& v) const;
  static float level(const Voice& v);
  void end(Voice& v);
  void applyVolume(Voice& v);
  int freeChannel();
  void openMixer();

  const Mixer* mix_ = nullptr;  // the mixer's functions, once opened
  bool mixerOpen_ = false;
  bool sdlAudio_ = false;
  int channels_ = 0;
  double clock_ = 0;
  std::vector<Voice> voices_;
  std::vector<PlayRecord> playLog_;
};

}  // namespace eng
