#include "engine/render/SurfaceBackend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

SurfaceBackend::SurfaceBackend(int width, int height) {
  // SDL's software blitters have fast paths for XRGB8888 targets only (an RGBA target blends through the
  // generic path, about twice the instructions); the screen needs no alpha of its own.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) throw std::runtime_error(std::string("cannot make the headless picture: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_FreeSurface(surface_);
    throw std::runtime_error("cannot create the software renderer: " + why);
  }
}

SurfaceBackend::~SurfaceBackend() {
  Texture::releaseGpu(renderer_);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void SurfaceBackend::outputSize(int& width, int& height) const {
  width = surface_->w;
  height = surface_->h;
}

void SurfaceBackend::present() { SDL_RenderFlush(renderer_); }

}  // namespace eng
