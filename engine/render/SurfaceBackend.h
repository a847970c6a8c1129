#pragma once
// SurfaceBackend: SDL's software renderer drawing into a picture in memory. Needs no display, no GPU and no
// SDL video subsystem, so it works headless (also with SDL_VIDEODRIVER=dummy).
#include "engine/render/RenderBackend.h"

struct SDL_Surface;

namespace eng {

class SurfaceBackend : public RenderBackend {
 public:
  // Throws std::runtime_error when the picture or the renderer cannot be made.
  SurfaceBackend(int width, int height);
  ~SurfaceBackend() override;
  SurfaceBackend(const SurfaceBackend&) = delete;
  SurfaceBackend& operator=(const SurfaceBackend&) = delete;

  SDL_Renderer* sdl() const override { return renderer_; }
  void outputSize(int& width, int& height) const override;
  void present() override;
  bool headless() const override { return true; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
