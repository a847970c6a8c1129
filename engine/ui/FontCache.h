#pragma once
// FontCache: the DejaVu font opened once per pixel size, and strings rasterised with SDL2_ttf into textures.
// A string at a size and alignment is rasterised once and shared while any Text still shows it; entries that
// nobody holds any more are dropped, so changing labels (counters) never pile up.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/ui/Text.h"

struct _TTF_Font;

namespace eng {

class Texture;

class FontCache {
 public:
  static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  static FontCache& shared();
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // `text` in white on transparent pixels, `pixelSize` pixels high, its lines aligned as asked (lines break
  // at '\n' only). nullptr for empty text, when the text system cannot start (logged once: no text for the
  // run) or when the font cannot be opened at this size (logged once per size: other sizes still draw).
  std::shared_ptr<Texture> render(const std::string& text, int pixelSize, Text::Align align);
  // How many strings have been rasterised so far.
  long rasterCount() const { return rasterCount_; }

 private:
  using Key = std::tuple<std::string, int, Text::Align>;
  _TTF_Font* font(int pixelSize);
  std::shared_ptr<Texture> rasterise(const std::string& text, int pixelSize, Text::Align align);

  bool ttfStarted_ = false;
  bool failed_ = false;          // the text system did not start
  std::map<int, _TTF_Font*> fonts_;  // nullptr: this size could not be opened
  std::map<Key, std::weak_ptr<Texture>> strings_;
  long rasterCount_ = 0;
};

}  // namespace eng
