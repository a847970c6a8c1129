// The baseline of the start-up benchmark: a bare SDL program that opens the renderer the game draws with
// headless (a software renderer on a 1280 x 720 XRGB surface), clears one frame and writes it as a PNG, as the
// game's first screenshot does.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "bare.png";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  const int status = IMG_SavePNG(surface, out) == 0 ? 0 : 1;
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  if (status) std::fprintf(stderr, "cannot write %s\n", out);
  return status;
}
