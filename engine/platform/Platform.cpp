#include "engine/platform/Platform.h"

namespace eng {

Platform::Platform(const EngineConfig&) {}
Platform::~Platform() = default;
void Platform::update(float) {}

}  // namespace eng
