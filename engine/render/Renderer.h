#pragma once
// Renderer: draws the main camera's view, in a window or into a software surface (headless).
#include <string>

namespace eng {

struct EngineConfig;

class Renderer {
 public:
  explicit Renderer(const EngineConfig& config);
  ~Renderer();
  void draw();
  // Draws the current frame into a PNG file; false (and a logged error) when it cannot be written.
  bool screenshot(const std::string& file);
};

}  // namespace eng
