// The baseline of the start-up benchmark: a bare SDL program that opens the renderer the game draws with
// headless (a software renderer on a 1280 x 720 XRGB surface), clears one frame, reads it back and writes it as
// a PNG with the same writer as the game's screenshots.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/render/PngWriter.h"

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "bare.png";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(surface->w) * surface->h * 4);
  int status = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), surface->w * 4);
  if (status == 0) status = eng::PngWriter::write(out, pixels.data(), surface->w, surface->h, surface->w * 4) ? 0 : 1;
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  if (status) std::fprintf(stderr, "cannot write %s\n", out);
  return status;
}
