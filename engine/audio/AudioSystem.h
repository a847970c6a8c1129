#pragma once
// AudioSystem: SDL2_mixer playback, or a silent backend that keeps the same state headless.
namespace eng {

struct EngineConfig;

class AudioSystem {
 public:
  explicit AudioSystem(const EngineConfig& config);
  ~AudioSystem();
  void update(float realDelta);
};

}  // namespace eng
