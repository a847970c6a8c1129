#include "engine/render/Renderer.h"

namespace eng {

Renderer::Renderer(const EngineConfig&) {}
Renderer::~Renderer() = default;
void Renderer::draw() {}
bool Renderer::screenshot(const std::string&) { return false; }

}  // namespace eng
