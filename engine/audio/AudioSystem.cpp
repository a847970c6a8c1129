#include "engine/audio/AudioSystem.h"

namespace eng {

AudioSystem::AudioSystem(const EngineConfig&) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::update(float) {}

}  // namespace eng
