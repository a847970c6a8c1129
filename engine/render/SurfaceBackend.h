#pragma once
// SurfaceBackend: a picture in memory the engine draws into itself (SoftwareRaster). Needs no display, no GPU
// and no SDL video subsystem, so it works headless.
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRaster.h"

namespace eng {

class SurfaceBackend : public RenderBackend {
 public:
  SurfaceBackend(int width, int height) : screen_(width, height) {}
  ~SurfaceBackend() override;
  SurfaceBackend(const SurfaceBackend&) = delete;
  SurfaceBackend& operator=(const SurfaceBackend&) = delete;

  SDL_Renderer* sdl() const override { return nullptr; }
  SoftwareRaster* raster() override { return &screen_; }
  void outputSize(int& width, int& height) const override {
    width = screen_.width();
    height = screen_.height();
  }
  void present() override {}
  bool headless() const override { return true; }

 private:
  SoftwareRaster screen_;
};

}  // namespace eng
