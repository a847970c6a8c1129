#pragma once
// WindowBackend: a resizable window with SDL's accelerated renderer (synchronised with the display), or SDL's
// software renderer when the machine has no accelerated one. Initialises SDL's video subsystem for its own
// lifetime.
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace eng {

class WindowBackend : public RenderBackend {
 public:
  // Throws std::runtime_error when no window can be opened.
  WindowBackend(const std::string& title, int width, int height);
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  SDL_Renderer* sdl() const override { return renderer_; }
  void outputSize(int& width, int& height) const override;
  void present() override;
  bool headless() const override { return false; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
