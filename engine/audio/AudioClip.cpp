#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/content/Assets.h"
#include "engine/core/Running.h"

namespace eng {

AudioClip::~AudioClip() {
  if (chunk_) Mixer::get()->freeChunk(chunk_);  // a chunk comes from the mixer, so it is open
}

std::size_t AudioClip::memoryBytes() const { return chunk_ ? chunk_->alen : 0; }

std::shared_ptr<AudioClip> AudioClip::loadAsset(Assets& assets, const std::string& path, std::string& error) {
  // With no AudioSystem running the clip takes the silent path, so loading it makes no mixer call.
  const AudioSystem* audio = Running<AudioSystem>::get();
  return load(assets.fullPath(path), path, !audio || audio->silent(), error);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& file, const std::string& path, bool silentBackend,
                                           std::string& error) {
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = path;
  if (silentBackend) {
    if (!SoundFileInfo::readLength(file, clip->length_, error)) return nullptr;
    return clip;
  }
  // Read whole first, so that a FIFO or a device at the path is refused rather than waited on or read without end.
  std::string bytes;
  if (!SoundFileInfo::readFile(file, bytes, error)) return nullptr;
  const Mixer* mix = Mixer::get();
  if (!mix) {
    error = "cannot load sound: the mixer library cannot be opened";
    return nullptr;
  }
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  clip->chunk_ = in ? mix->loadWavRw(in, /*freesrc=*/1) : nullptr;
  if (!clip->chunk_) {
    error = std::string("cannot load sound: ") + Mix_GetError();
    return nullptr;
  }
  clip->length_ = AudioSystem::chunkSeconds(*clip->chunk_);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::silent(float seconds, std::string path) {
  auto clip = std::make_shared<AudioClip>();
  clip->length_ = seconds;
  clip->path_ = std::move(path);
  return clip;
}

}  // namespace eng
