// A full-screen SVG picture rasterised in the pieces a page without threads decodes it in (SvgRaster, a piece
// of DeferredPicture::kStepUnits): the whole picture's time and its longest piece, read against SDL_image's
// own one call on the same file at the same size (the library's literal algorithm).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "Baseline.h"
#include "engine/render/DeferredPicture.h"
#include "engine/render/SvgRaster.h"

namespace {

void BM_SvgPictureInPieces(benchmark::State& state) {
  std::ifstream in(std::string(VETGAME_CONTENT_DIR) + "/sprites/ui/menu_background.svg", std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string svg = read.str();
  const int width = 1800, height = 1000;  // the file's own size: the reference screen's picture
  bench::Baseline whole([&] {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_FreeSurface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
  });
  double longest = 0;
  std::size_t pieces = 0;
  whole.start();
  for (auto _ : state) {
    eng::SvgRaster raster(svg, width, height);
    pieces = 0;
    while (!raster.done()) {
      const auto begin = std::chrono::steady_clock::now();
      raster.step(eng::DeferredPicture::kStepUnits);
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
      ++pieces;
    }
    benchmark::DoNotOptimize(raster.takePixels());
  }
  whole.report(state);
  state.counters["pieces"] = static_cast<double>(pieces);
  state.counters["longest_piece_us"] = longest * 1e6;
}
BENCHMARK(BM_SvgPictureInPieces)->Unit(benchmark::kMillisecond);

}  // namespace
