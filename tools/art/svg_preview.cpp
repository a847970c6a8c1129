// svg_preview: renders SVG sprites with the same rasteriser the game uses (SDL2_image), so art can be
// checked before a scene shows it.
//
//   svg_preview IN.svg OUT.png                        one sprite at its own pixel size
//   svg_preview --sheet OUT.png CELL COLS IN.svg...   a contact sheet, each sprite fitted into a CELL square
//
// Build by hand (not part of the game build):
//   g++ -std=c++20 -O2 -Wall -Wextra tools/art/svg_preview.cpp -o /tmp/svg_preview
//       $(pkg-config --cflags --libs sdl2 SDL2_image)      (one command line)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface toArgb(SDL_Surface* raw) {
  if (!raw) return nullptr;
  Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return converted;
}

// Share of pixels with any coverage: an SVG the rasteriser does not understand comes out empty.
double coverage(SDL_Surface* s) {
  long covered = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) covered += (row[x] >> 24) != 0;
  }
  SDL_UnlockSurface(s);
  return (s->w > 0 && s->h > 0) ? double(covered) / (double(s->w) * s->h) : 0.0;
}

Surface loadAt(const std::string& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  Surface s = toArgb(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return s;
}

int renderOne(const std::string& in, const std::string& out) {
  Surface s = toArgb(IMG_Load(in.c_str()));
  if (!s) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), IMG_GetError());
    return 1;
  }
  std::printf("%s %dx%d coverage %.2f\n", in.c_str(), s->w, s->h, coverage(s.get()));
  if (IMG_SavePNG(s.get(), out.c_str()) != 0) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  return 0;
}

// Light checkerboard cell so transparent parts and pale art both stay visible.
void fillChecker(SDL_Surface* sheet, const SDL_Rect& cell) {
  const int tile = 16;
  for (int y = 0; y < cell.h; y += tile)
    for (int x = 0; x < cell.w; x += tile) {
      SDL_Rect r{cell.x + x, cell.y + y, std::min(tile, cell.w - x), std::min(tile, cell.h - y)};
      bool dark = ((x / tile) + (y / tile)) % 2;
      SDL_FillRect(sheet, &r, dark ? 0xFFC8C8C8u : 0xFFE8E8E8u);
    }
}

int renderSheet(const std::string& out, int cell, int cols, const std::vector<std::string>& files) {
  const int pad = 4;
  const int rows = (int(files.size()) + cols - 1) / cols;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32,
                                               SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(sheet.get(), nullptr, 0xFF404040u);
  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_Rect cellRect{pad + int(i % cols) * (cell + pad), pad + int(i / cols) * (cell + pad), cell, cell};
    fillChecker(sheet.get(), cellRect);
    Surface natural = toArgb(IMG_Load(files[i].c_str()));
    if (!natural) {
      std::fprintf(stderr, "%s: %s\n", files[i].c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    const double scale = std::min(double(cell) / natural->w, double(cell) / natural->h);
    const int w = std::max(1, int(natural->w * scale)), h = std::max(1, int(natural->h * scale));
    Surface fitted = loadAt(files[i], w, h);
    SDL_Surface* shown = fitted ? fitted.get() : natural.get();
    SDL_SetSurfaceBlendMode(shown, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{cellRect.x + (cell - w) / 2, cellRect.y + (cell - h) / 2, w, h};
    SDL_BlitScaled(shown, nullptr, sheet.get(), &dst);
    const double cov = coverage(natural.get());
    std::printf("%2zu %-50s %5dx%-5d coverage %.2f%s\n", i, files[i].c_str(), natural->w, natural->h, cov,
                cov < 0.01 ? "  <-- EMPTY?" : "");
  }
  if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
    return 1;
  }
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 6 && std::string(argv[1]) == "--sheet") {
    std::vector<std::string> files(argv + 5, argv + argc);
    return renderSheet(argv[2], std::atoi(argv[3]), std::max(1, std::atoi(argv[4])), files);
  }
  if (argc == 3) return renderOne(argv[1], argv[2]);
  std::fprintf(stderr, "usage: %s IN.svg OUT.png | --sheet OUT.png CELL COLS IN.svg...\n", argv[0]);
  return 2;
}
