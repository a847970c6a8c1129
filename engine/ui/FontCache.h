#pragma once
// FontCache: strings rasterised into textures, in a font file opened once per pixel size with SDL2_ttf, or,
// where no font file can be opened (none installed, a browser build), in the game's own letters: a sheet of
// stroke-drawn ASCII glyphs from the content folder (tools/art/font_art.py), so every text the game must show
// (the grown-up gate's sum above all) is drawn whatever the system has.
//
// A string at a size and alignment is rasterised once and shared while any Text still shows it; entries that
// nobody holds any more are dropped, so changing labels (counters) never pile up.
//
// The sheet: kSheetColumns x kSheetRows equal cells over the picture, cell i holding character
// kFirstGlyph + i; kMissingGlyph (a box) stands for any character outside the sheet. A line of sheet text is
// kSheetLineHeight times the pixel size high; each glyph is as wide as its ink, kGlyphGap apart.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/EngineConfig.h"
#include "engine/ui/Text.h"

struct _TTF_Font;

namespace eng {

class Texture;

class FontCache {
 public:
  static constexpr const char* kGlyphSheetAsset = "sprites/fonts/glyphs.svg";  // under the content folder
  static constexpr int kSheetColumns = 16, kSheetRows = 6;
  static constexpr char32_t kFirstGlyph = 32, kMissingGlyph = 127;
  static constexpr float kSheetLineHeight = 1.2f;
  static constexpr float kGlyphGap = 0.07f, kSpaceWidth = 0.3f;  // of a line's height

  static FontCache& shared();
  // `fontFile`: the font tried first ("" for none); `glyphSheet`: the game's own letters ("" for none).
  explicit FontCache(std::string fontFile = EngineConfig{}.fontFile, std::string glyphSheet = "");
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Draws from these files from now on (what was rasterised before is dropped, and version() moves on).
  void useFonts(std::string fontFile, std::string glyphSheet);
  // Changes whenever useFonts changes the files: whoever keeps rendered strings drops them then.
  int version() const { return version_; }

  // `text` in white on transparent pixels, `pixelSize` pixels high, its lines aligned as asked (lines break
  // at '\n' only). nullptr for empty text, or when neither the font file nor the glyph sheet can draw at this
  // size (logged once per size: other sizes still draw).
  std::shared_ptr<Texture> render(const std::string& text, int pixelSize, Text::Align align);
  // How many strings have been rasterised so far.
  long rasterCount() const { return rasterCount_; }

 private:
  struct Sheet;
  using Key = std::tuple<std::string, int, Text::Align>;
  void closeFonts();
  _TTF_Font* font(int pixelSize);
  const Sheet* sheet(int pixelSize);
  std::shared_ptr<Texture> rasterise(const std::string& text, int pixelSize, Text::Align align);
  std::shared_ptr<Texture> rasteriseFromSheet(const std::string& text, int pixelSize, Text::Align align);

  std::string fontFile_, glyphSheet_;
  bool ttfStarted_ = false;
  bool fontFileFailed_ = false;  // the text system did not start or the file cannot be opened: sheet only
  std::map<int, _TTF_Font*> fonts_;              // nullptr: this size could not be opened
  std::map<int, std::unique_ptr<Sheet>> sheets_;  // nullptr: the sheet cannot be drawn at this size
  std::map<Key, std::weak_ptr<Texture>> strings_;
  long rasterCount_ = 0;
  int version_ = 0;
};

}  // namespace eng
