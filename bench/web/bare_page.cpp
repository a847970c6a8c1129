// The baseline page of the web benchmark: bare SDL compiled the same way as the game's page. It opens a
// 1280 x 720 window with SDL's accelerated renderer (WebGL), loads one picture from its preloaded files, and
// each animation frame clears the screen and draws that picture. The first drawn frame is published to the
// page as window.bare.firstFrameMs (performance.now() at the end of that frame), the time the benchmark reads.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* picture = nullptr;
bool drawn = false;

void frame() {
  SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  if (!drawn) {
    drawn = true;
    EM_ASM(window.bare = {firstFrameMs : performance.now()});
  }
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
  renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  picture = IMG_LoadTexture(renderer, "picture.svg");
  if (!picture) {
    std::printf("cannot load picture.svg: %s\n", IMG_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  std::printf("bare page: renderer %s\n", info.name);
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
