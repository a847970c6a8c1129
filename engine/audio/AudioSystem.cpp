/*
 * Keeps a list of voices, each tying one clip to one source, and sounds them on mixer channels or,
 * for a voice without a channel, times them against a clock of real seconds. start() adds voices;
 * stop(), update() and a new own clip end them. Ending takes two steps: end() only empties a voice
 * by dropping its clip, and the caller then erases the voices that have none.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMoreChannels = 8;

}  // namespace

AudioSystem::AudioSystem(const EngineConfig& config) {
  if (!config.headless) openMixer();
}

// Voices go first, so that their channels halt and their clips are let go while the mixer is still
// open.
AudioSystem::~AudioSystem() {
  for (Voice& v : voices_) end(v);
  voices_.clear();
  if (mixerOpen_) mix_->closeAudio();
  if (mix_) mix_->quit();  // the decoders Mix_Init loaded
  if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each failure returns early and leaves mixerOpen_ false, which is the silent backend; the
// destructor undoes just the steps that were reached.
void AudioSystem::openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("no sound (SDL audio: ") + SDL_GetError() + "); playing silently");
    return;
  }
  sdlAudio_ = true;
  mix_ = Mixer::get();
  if (!mix_) {
    Log::warning("no sound (the mixer library cannot be opened); playing silently");
    return;
  }
  mix_->init(MIX_INIT_OGG);
  if (mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::warning(std::string("no sound (mixer: ") + Mix_GetError() + "); playing silently");
    return;
  }
  mixerOpen_ = true;
  channels_ = mix_->allocateChannels(kFirstChannels);
}

// For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 176400 bytes last 1 second. Without an open
// mixer the result is 0.
float AudioSystem::chunkSeconds(const Mix_Chunk& chunk) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  const Mixer* mix = Mixer::get();
  if (!mix || !mix->querySpec(&rate, &format, &channels) || rate <= 0 || channels <= 0) return 0;
  const double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  return static_cast<float>(chunk.alen / frameBytes / rate);
}

int AudioSystem::playCount(const std::string& clipPath) const {
  return static_cast<int>(std::count_if(playLog_.begin(), playLog_.end(),
                                        [&](const PlayRecord& r) { return r.clip == clipPath; }));
}

// A channel whose sound has ended stays taken until its voice is erased; otherwise the old voice
// would see the new sound as its own. With 16 channels all taken, 8 more are asked for and 16, the
// first new index, is returned; -1 if the count did not grow.
int AudioSystem::freeChannel() {
  for (int ch = 0; ch < channels_; ++ch) {
    bool taken = std::any_of(voices_.begin(), voices_.end(), [ch](const Voice& v) { return v.channel == ch; });
    if (!taken && !mix_->playing(ch)) return ch;
  }
  int first = channels_;
  channels_ = mix_->allocateChannels(channels_ + kMoreChannels);
  return first < channels_ ? first : -1;
}

void AudioSystem::start(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                        bool oneShot) {
  if (!clip) return;
  if (!oneShot)
    for (Voice& v : voices_)
      if (v.source == &source && !v.oneShot) end(v);
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });

  Voice v{Handle<AudioSource>(&source), clip, oneShot, !oneShot && source.loop, volumeScale};
  v.until = clock_ + clip->length();
  if (mixerOpen_ && clip->chunk()) {
    v.channel = freeChannel();
    // Loop count -1 repeats for ever and 0 plays once; the last -1 sets no time limit. On failure
    // the voice carries on as a silent one, timed by until.
    if (v.channel < 0 || mix_->playChannelTimed(v.channel, clip->chunk(), v.loop ? -1 : 0, -1) < 0) {
      Log::warning("sound \"" + clip->path() + "\" could not play: " + Mix_GetError());
      v.channel = -1;
    }
  }
  // A channel keeps the volume of its previous voice, so the new one must set its own;
  // appliedVolume starts at -1 to force that.
  applyVolume(v);
  voices_.push_back(std::move(v));

  ++source.playCount_;
  source.lastPlayed_ = clip;
  const std::string& name = source.gameObject().name();
  playLog_.push_back({name, clip->path(), oneShot, clock_});
  Log::info(std::string(oneShot ? "sound once \"" : "sound \"") + clip->path() + "\" on \"" + name + "\"");
}

void AudioSystem::stop(AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source == &source) end(v);
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

bool AudioSystem::sounding(const Voice& v) const {
  if (!v.clip || !v.source) return false;
  if (v.channel >= 0) return mix_->playing(v.channel) != 0;
  return v.loop || clock_ < v.until;
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.source == &source && sounding(v); });
}

float AudioSystem::level(const Voice& v) {
  return v.source ? std::clamp(v.source->volume * v.volumeScale, 0.0f, 1.0f) : 0.0f;
}

float AudioSystem::loudness(const AudioSource& source) const {
  float loudest = 0;
  for (const Voice& v : voices_)
    if (v.source == &source && sounding(v)) loudest = std::max(loudest, level(v));
  return loudest;
}

void AudioSystem::end(Voice& v) {
  if (v.channel >= 0 && mixerOpen_) mix_->haltChannel(v.channel);
  v.channel = -1;
  v.clip.reset();
}

void AudioSystem::applyVolume(Voice& v) {
  if (v.channel < 0 || !v.source) return;
  // Rounded to the nearest mixer step of 128: level 0.7 gives 89.6, so 90.
  int volume = static_cast<int>(level(v) * MIX_MAX_VOLUME + 0.5f);
  if (volume == v.appliedVolume) return;
  mix_->volume(v.channel, volume);
  v.appliedVolume = volume;
}

void AudioSystem::update(float realDelta) {
  // The clock moves first, so a silent voice whose time runs out in this step ends now.
  clock_ += realDelta;
  for (Voice& v : voices_) {
    if (!sounding(v)) end(v);
    else applyVolume(v);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

}  // namespace eng
