#pragma once
// AudioClip: a WAV or OGG sound. As an asset: "sounds/win.wav".
// With SDL2_mixer the file is decoded into a chunk (Mix_LoadWAV) and the length is the chunk's byte count
// over the mixer's frame size and rate. With the silent backend nothing is decoded: the length comes from
// the file's headers (SoundFileInfo). Either way a missing or unreadable file fails to load.
#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class Assets;

class AudioClip {
 public:
  ~AudioClip();
  float length() const { return length_; }  // seconds
  const std::string& path() const { return path_; }
  Mix_Chunk* chunk() const { return chunk_; }  // null with the silent backend
  std::size_t memoryBytes() const;           // the decoded samples' bytes

  static std::shared_ptr<AudioClip> loadAsset(Assets& assets, const std::string& path, std::string& error);
  // The same, for a backend known beforehand: this reads no running system, so a worker may call it while the
  // mixer stays open (decoding reads only the mixer's format, fixed when it opened).
  static std::shared_ptr<AudioClip> load(const std::string& file, const std::string& path, bool silentBackend,
                                         std::string& error);
  // A clip that only has a length (silent backend, tests).
  static std::shared_ptr<AudioClip> silent(float seconds, std::string path = "");

 private:
  float length_ = 0;
  std::string path_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eng
