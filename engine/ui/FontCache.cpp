/*
 * Turns strings into shared textures. render() looks in strings_ first and on a miss calls
 * rasterise(), which draws with SDL_ttf or, once the font file as a whole has failed, copies
 * glyphs out of a decoded sheet. Fonts and sheets are kept per pixel size, while strings are held
 * only weakly and live as long as a caller keeps them. useFonts() empties all three maps and
 * raises the version, which tells holders of old textures to render again.
 */
#include "engine/ui/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PictureInfo.h"
#include "engine/render/Texture.h"

namespace eng {

// The glyph sheet decoded at one pixel size: where each cell starts and which of its columns hold ink.
struct FontCache::Sheet {
  std::shared_ptr<Texture> picture;
  int cellHeight = 0;
  struct Glyph {
    int x = 0, width = 0;  // the inked columns in the picture; width 0: no ink (a space)
  };
  std::vector<Glyph> glyphs;  // one per cell
};

namespace {

// The sheet cell of each character of UTF-8 `text`, lines split at '\n'. A character beyond the sheet (any
// sequence of a lead byte and its continuation bytes) is one missing glyph; other control bytes are skipped.
std::vector<std::vector<int>> cellsByLine(const std::string& text) {
  const int cells = FontCache::kSheetColumns * FontCache::kSheetRows;
  // Starting with one line keeps the result from ever being empty, which rasteriseFromSheet()
  // needs when it takes the widest line. "A\n" gives two lines: {33} and an empty one.
  std::vector<std::vector<int>> lines(1);
  for (unsigned char c : text) {
    if (c == '\n') lines.emplace_back();
    else if (c >= 0x80 && c < 0xC0) continue;  // inside a character already counted
    else if (c >= 0xC0) lines.back().push_back(static_cast<int>(FontCache::kMissingGlyph - FontCache::kFirstGlyph));
    else if (c >= FontCache::kFirstGlyph && static_cast<int>(c - FontCache::kFirstGlyph) < cells)
      lines.back().push_back(static_cast<int>(c - FontCache::kFirstGlyph));
  }
  return lines;
}

}  // namespace

FontCache& FontCache::shared() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache(std::string fontFile, std::string glyphSheet)
    : fontFile_(std::move(fontFile)), glyphSheet_(std::move(glyphSheet)) {}

FontCache::~FontCache() {
  closeFonts();
  if (ttfStarted_) TTF_Quit();
}

void FontCache::closeFonts() {
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
}

void FontCache::useFonts(std::string fontFile, std::string glyphSheet) {
  if (fontFile == fontFile_ && glyphSheet == glyphSheet_) return;
  closeFonts();
  sheets_.clear();
  strings_.clear();
  fontFileFailed_ = false;
  fontFile_ = std::move(fontFile);
  glyphSheet_ = std::move(glyphSheet);
  ++version_;
}

// Two kinds of failure are kept apart: fontFileFailed_ stops further attempts until useFonts()
// changes the files and sends text to the sheet, while a null entry in fonts_ rules out just one
// pixel size.
TTF_Font* FontCache::font(int pixelSize) {
  if (fontFileFailed_) return nullptr;
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  if (fontFile_.empty()) {
    fontFileFailed_ = true;
    return nullptr;
  }
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      fontFileFailed_ = true;
      Log::warning(std::string("text: SDL_ttf did not start (the game's own letters are drawn): ") + TTF_GetError());
      return nullptr;
    }
    ttfStarted_ = true;
  }
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!f && fonts_.empty()) {
    // The first size tried: a file that does not open at an ordinary size either is not there (or is no
    // font), so no size will open.
    constexpr int kOrdinarySize = 16;
    if (TTF_Font* probe = TTF_OpenFont(fontFile_.c_str(), kOrdinarySize)) {
      TTF_CloseFont(probe);
    } else {
      fontFileFailed_ = true;
      Log::warning("text: cannot open " + fontFile_ + " (the game's own letters are drawn): " + TTF_GetError());
      return nullptr;
    }
  }
  if (!f)
    Log::warning("text: cannot open " + fontFile_ + " at " + std::to_string(pixelSize) + " pixels: " + TTF_GetError());
  // Stored even when null, so a size that fails is tried and logged once. It also makes fonts_
  // non-empty, which ends the probing above.
  fonts_[pixelSize] = f;
  return f;
}

const FontCache::Sheet* FontCache::sheet(int pixelSize) {
  if (auto it = sheets_.find(pixelSize); it != sheets_.end()) return it->second.get();
  // The entry is made before anything is loaded: an early return leaves it null, and the lookup
  // above then answers without decoding or logging again.
  std::unique_ptr<Sheet>& made = sheets_[pixelSize];
  std::string error = "no glyph sheet";
  std::shared_ptr<Texture> picture;
  if (!glyphSheet_.empty()) {
    if (auto info = PictureInfo::readFile(glyphSheet_, error)) {
      // At pixel size 20 a line is 20 * 1.2 = 24 pixels high; a picture 192 high has rows of 32,
      // so the scale is 24 / 32 = 0.75.
      const double scale = pixelSize * kSheetLineHeight / (info->height / kSheetRows);
      picture = Texture::fromFile(glyphSheet_, error, static_cast<float>(scale));
    }
  }
  if (!picture) {
    Log::warning("text: cannot draw letters at " + std::to_string(pixelSize) + " pixels: " + error);
    return nullptr;
  }
  made = std::make_unique<Sheet>();
  made->picture = picture;
  made->cellHeight = picture->height() / kSheetRows;
  const auto& px = picture->pixels();
  const int width = picture->width();
  for (int cell = 0; cell < kSheetColumns * kSheetRows; ++cell) {
    const int column = cell % kSheetColumns, row = cell / kSheetColumns;
    // Multiplying before dividing spreads the leftover columns: in a picture 100 wide, cells start
    // at 0, 6, 12, 18, 25 and so on, and the last ends exactly at 100.
    const int x0 = column * width / kSheetColumns, x1 = (column + 1) * width / kSheetColumns;
    const int y0 = row * made->cellHeight;
    // Starts inside out, so a cell with no pixel of non-zero alpha leaves last below first and
    // gets width 0.
    int first = x1, last = x0 - 1;
    for (int y = y0; y < y0 + made->cellHeight; ++y)
      for (int x = x0; x < x1; ++x)
        if (px[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 0) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    made->glyphs.push_back(last >= first ? Sheet::Glyph{first, last - first + 1} : Sheet::Glyph{});
  }
  return made.get();
}

std::shared_ptr<Texture> FontCache::render(const std::string& text, int pixelSize, Text::Align align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  Key key{text, pixelSize, align};
  if (auto it = strings_.find(key); it != strings_.end())
    if (auto held = it->second.lock()) return held;
  // Dead entries are swept only on a miss, the one time the map can grow.
  std::erase_if(strings_, [](const auto& entry) { return entry.second.expired(); });
  auto texture = rasterise(text, pixelSize, align);
  if (texture) {
    strings_[key] = texture;
    ++rasterCount_;
  }
  return texture;
}

std::shared_ptr<Texture> FontCache::rasterise(const std::string& text, int pixelSize, Text::Align align) {
  TTF_Font* f = font(pixelSize);
  // The flag is read after font(), which may just have set it. A font that refuses only this size
  // yields no texture; the sheet steps in when the file itself has failed.
  if (!f) return fontFileFailed_ ? rasteriseFromSheet(text, pixelSize, align) : nullptr;
  int wrapAlign = align == Text::Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                  : align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_CENTER;
  // The font object is shared by all alignments at this size, so the alignment is set before each
  // drawing.
  TTF_SetFontWrappedAlign(f, wrapAlign);
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!drawn) {
    Log::warning("text: cannot draw \"" + text + "\": " + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  auto texture = Texture::create(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  std::uint8_t* target = texture->mutablePixels();
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  // Copied row by row because the surface's pitch can exceed width * 4, while the target rows are
  // packed.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(target + static_cast<std::size_t>(y) * row, source + static_cast<std::size_t>(y) * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->markDirty();
  return texture;
}

std::shared_ptr<Texture> FontCache::rasteriseFromSheet(const std::string& text, int pixelSize, Text::Align align) {
  const Sheet* s = sheet(pixelSize);
  if (!s) return nullptr;
  // For a 24-pixel cell the gap is 24 * 0.07 = 1.68, rounded to 2, and a space 24 * 0.3 = 7.2,
  // rounded to 7; both stay at least 1 at tiny sizes.
  const int gap = std::max(1, static_cast<int>(std::lround(s->cellHeight * kGlyphGap)));
  const int space = std::max(1, static_cast<int>(std::lround(s->cellHeight * kSpaceWidth)));
  auto advance = [&](int cell) { return s->glyphs[cell].width > 0 ? s->glyphs[cell].width : space; };
  const auto lines = cellsByLine(text);
  std::vector<int> widths;
  for (const auto& line : lines) {
    int w = 0;
    for (int cell : line) w += advance(cell) + gap;
    // Drops the gap after the last glyph: widths 10 and 12 with gap 2 add up to 26, stored as 24.
    // An empty line would go negative, hence the floor of 0.
    widths.push_back(std::max(0, w - gap));
  }
  const int width = std::max(1, *std::max_element(widths.begin(), widths.end()));
  auto texture = Texture::create(width, s->cellHeight * static_cast<int>(lines.size()));
  const auto& from = s->picture->pixels();
  const int fromWidth = s->picture->width();
  std::uint8_t* to = texture->mutablePixels();
  for (std::size_t l = 0; l < lines.size(); ++l) {
    int x = align == Text::Align::Left ? 0 : align == Text::Align::Right ? width - widths[l] : (width - widths[l]) / 2;
    const int top = static_cast<int>(l) * s->cellHeight;
    for (int cell : lines[l]) {
      const Sheet::Glyph& g = s->glyphs[cell];
      const int fromTop = cell / kSheetColumns * s->cellHeight;
      for (int y = 0; y < s->cellHeight && g.width > 0; ++y)
        std::memcpy(to + (static_cast<std::size_t>(top + y) * width + x) * 4,
                    from.data() + (static_cast<std::size_t>(fromTop + y) * fromWidth + g.x) * 4,
                    static_cast<std::size_t>(g.width) * 4);
      // Must step exactly as the measuring loop does, or glyphs would run past the width the
      // texture was made with.
      x += advance(cell) + gap;
    }
  }
  texture->markDirty();
  return texture;
}

}  // namespace eng
