// contact_sheet: lays screenshots out on one PNG, each shrunk to a thumbnail with a small label under it, so
// a person sees a whole run at a glance. The demo (scripts/play.sh) makes one from the all-fifteen playthrough.
//
//   contact_sheet OUT.png COLUMNS IN.png...
//
// An argument "-" leaves its cell empty (a row with fewer pictures than its neighbours keeps its columns).
// Cells take the shape of the first picture that can be read, kThumbWidth pixels wide, in the order given,
// COLUMNS to a row; every thumbnail keeps its own picture's shape inside its cell (a 4:3 or a 20:9 screenshot
// beside 16:9 ones). A label is its file name without the folder, the ".png" and a leading "sheet_", with '_'
// read as a space, and the picture's size when its shape is not the first picture's.
// A picture that cannot be read leaves a grey cell labelled so; the exit status is 1 then (the sheet is still
// written), 2 for a bad command line, 3 when the sheet cannot be written.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kThumbWidth = 320;  // a 1280 x 720 screenshot at a quarter of its width
constexpr const char* kEmpty = "-";
constexpr int kPad = 8;
constexpr int kLabelHeight = 22;
constexpr int kFontSize = 14;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr Uint32 kBackground = 0xFFFFF4E0u;  // cream
constexpr Uint32 kMissing = 0xFFC3C9D6u;
constexpr SDL_Color kInk{0x3A, 0x2E, 0x39, 0xFF};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface argb(SDL_Surface* raw) {
  if (!raw) return nullptr;
  Surface converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(raw);
  return converted;
}

// Shrinks by averaging every source pixel that falls into a destination pixel (a box filter), so text and
// outlines stay smooth where nearest-pixel scaling would break them up.
Surface shrink(SDL_Surface* src, int w, int h) {
  Surface dst(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!dst) return nullptr;
  SDL_LockSurface(src);
  for (int y = 0; y < h; ++y) {
    int y0 = y * src->h / h, y1 = std::max(y0 + 1, (y + 1) * src->h / h);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < w; ++x) {
      int x0 = x * src->w / w, x1 = std::max(x0 + 1, (x + 1) * src->w / w);
      unsigned long sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += (row[sx] >> (8 * c)) & 0xFFu;
      }
      unsigned long n = static_cast<unsigned long>((y1 - y0) * (x1 - x0));
      Uint32 pixel = 0;
      for (int c = 0; c < 4; ++c) pixel |= static_cast<Uint32>(sum[c] / n) << (8 * c);
      out[x] = pixel;
    }
  }
  SDL_UnlockSurface(src);
  return dst;
}

std::string labelOf(std::string file) {
  if (auto slash = file.find_last_of('/'); slash != std::string::npos) file.erase(0, slash + 1);
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) file.resize(file.size() - 4);
  if (file.rfind("sheet_", 0) == 0) file.erase(0, 6);
  std::replace(file.begin(), file.end(), '_', ' ');
  return file;
}

void drawLabel(TTF_Font* font, const std::string& text, SDL_Surface* sheet, int x, int y) {
  if (!font || text.empty()) return;
  Surface words(TTF_RenderUTF8_Blended(font, text.c_str(), kInk));
  if (!words) return;
  SDL_Rect src{0, 0, std::min(words->w, kThumbWidth), words->h};
  SDL_Rect dst{x + (kThumbWidth - src.w) / 2, y + (kLabelHeight - words->h) / 2, src.w, src.h};
  SDL_BlitSurface(words.get(), &src, sheet, &dst);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::atoi(argv[2]) < 1) {
    std::fprintf(stderr, "usage: %s OUT.png COLUMNS IN.png...\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const int columns = std::atoi(argv[2]);
  const std::vector<std::string> files(argv + 3, argv + argc);

  // The cells take the shape of the first picture that can be read.
  std::vector<Surface> pictures;
  int thumbHeight = kThumbWidth * 9 / 16;
  const SDL_Surface* first = nullptr;
  for (const std::string& f : files) pictures.push_back(f == kEmpty ? nullptr : argb(IMG_Load(f.c_str())));
  for (const Surface& p : pictures)
    if (p) {
      first = p.get();
      thumbHeight = std::max(1, kThumbWidth * p->h / std::max(1, p->w));
      break;
    }

  const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  const int cellW = kThumbWidth + kPad, cellH = thumbHeight + kLabelHeight + kPad;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, columns * cellW + kPad, rows * cellH + kPad, 32,
                                               SDL_PIXELFORMAT_ARGB8888));
  if (!sheet) {
    std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
    return 3;
  }
  SDL_FillRect(sheet.get(), nullptr, kBackground);
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(kFontFile, kFontSize) : nullptr;
  if (!font) std::fprintf(stderr, "contact_sheet: no font at %s; the sheet has no labels\n", kFontFile);

  int missing = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    int x = kPad + static_cast<int>(i) % columns * cellW, y = kPad + static_cast<int>(i) / columns * cellH;
    SDL_Rect cell{x, y, kThumbWidth, thumbHeight};
    if (files[i] == kEmpty) continue;
    std::string label = labelOf(files[i]);
    const SDL_Surface* p = pictures[i].get();
    Surface thumb;
    if (p) {
      // The picture's own shape, as large as the cell allows, centred in it.
      int w = kThumbWidth, h = std::max(1, kThumbWidth * p->h / std::max(1, p->w));
      if (h > thumbHeight) {
        h = thumbHeight;
        w = std::max(1, thumbHeight * p->w / std::max(1, p->h));
      }
      thumb = shrink(pictures[i].get(), w, h);
      if (p->w * first->h != p->h * first->w) label += " " + std::to_string(p->w) + "x" + std::to_string(p->h);
    }
    if (thumb) {
      SDL_Rect at{x + (kThumbWidth - thumb->w) / 2, y + (thumbHeight - thumb->h) / 2, thumb->w, thumb->h};
      SDL_BlitSurface(thumb.get(), nullptr, sheet.get(), &at);
    } else {
      std::fprintf(stderr, "contact_sheet: cannot read %s: %s\n", files[i].c_str(), IMG_GetError());
      SDL_FillRect(sheet.get(), &cell, kMissing);
      label += " (missing)";
      ++missing;
    }
    drawLabel(font, label, sheet.get(), x, y + thumbHeight);
  }
  if (font) TTF_CloseFont(font);
  TTF_Quit();

  if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
    std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return 3;
  }
  const auto empty = static_cast<std::size_t>(std::count(files.begin(), files.end(), kEmpty));
  std::printf("contact sheet %s: %zu pictures\n", out.c_str(),
              files.size() - empty - static_cast<std::size_t>(missing));
  return missing ? 1 : 0;
}
