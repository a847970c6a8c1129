// The game's own letters (the glyph sheet under content/), drawn where no font file opens: every printable
// character has ink of its own, lines and alignment are kept, and a character outside the sheet is a box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace {

std::string sheet() { return std::string(VETGAME_CONTENT_DIR) + "/" + eng::FontCache::kGlyphSheetAsset; }

std::vector<std::uint8_t> alpha(const eng::Texture& t) {
  std::vector<std::uint8_t> a;
  for (std::size_t i = 3; i < t.pixels().size(); i += 4) a.push_back(t.pixels()[i]);
  return a;
}

TEST(OwnLetters, EveryPrintableCharacterDrawsAPictureOfItsOwn) {
  eng::FontCache fonts("", sheet());
  std::set<std::vector<std::uint8_t>> seen;
  for (char c = '!'; c <= '~'; ++c) {
    auto t = fonts.render(std::string(1, c), 30, eng::Text::Align::Left);
    ASSERT_TRUE(t) << c;
    const auto a = alpha(*t);
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](std::uint8_t v) { return v > 128; })) << c << " has no ink";
    EXPECT_TRUE(seen.insert(a).second) << c << " looks like another character";
  }
}

TEST(OwnLetters, LinesSpacesAndAlignment) {
  eng::FontCache fonts("", sheet());
  auto one = fonts.render("7", 40, eng::Text::Align::Left);
  auto two = fonts.render("7 7", 40, eng::Text::Align::Left);
  auto lines = fonts.render("7\n77", 40, eng::Text::Align::Right);
  ASSERT_TRUE(one && two && lines);
  EXPECT_EQ(one->height(), static_cast<int>(40 * eng::FontCache::kSheetLineHeight));
  EXPECT_GT(two->width(), 2 * one->width()) << "the space takes room";
  EXPECT_EQ(lines->height(), 2 * one->height());
  // Right-aligned: the short first line's ink is at the right edge, none on the left.
  const auto a = alpha(*lines);
  int leftInk = 0;
  for (int y = 0; y < one->height(); ++y)
    for (int x = 0; x < lines->width() - one->width() - 1; ++x) leftInk += a[static_cast<std::size_t>(y) * lines->width() + x];
  EXPECT_EQ(leftInk, 0);
}

TEST(OwnLetters, ACharacterOutsideTheSheetIsOneBox) {
  eng::FontCache fonts("", sheet());
  auto box = fonts.render("\x7f", 30, eng::Text::Align::Left);
  auto accented = fonts.render("\xc3\xa9", 30, eng::Text::Align::Left);  // one two-byte character
  ASSERT_TRUE(box && accented);
  EXPECT_EQ(alpha(*accented), alpha(*box));
}

TEST(OwnLetters, NeitherFontNorSheetDrawsNothingAndSaysSo) {
  eng::Log::setEcho(false);
  eng::FontCache fonts("", "/no/such/sheet.svg");
  EXPECT_EQ(fonts.render("5 + 9", 30, eng::Text::Align::Center), nullptr);
  EXPECT_TRUE(eng::Log::contains("text: cannot draw letters at 30 pixels"));
}

}  // namespace
