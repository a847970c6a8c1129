// Packed pixel words: every shape of row comes back word for word, and packed words of another count or cut
// short are refused rather than read past.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/PackedWords.h"

namespace {

using eng::PackedWords;

std::vector<std::uint32_t> repeated(std::uint32_t word, std::size_t n) { return std::vector<std::uint32_t>(n, word); }

std::vector<std::uint32_t> joined(std::initializer_list<std::vector<std::uint32_t>> parts) {
  std::vector<std::uint32_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(PackedWords, EveryShapeComesBackWordForWord) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> words;
    // An upper bound, so a tighter packing still passes. It leaves two words for a run and one
    // more than its length for a literal stretch: the soft edge's 603 words may take 2 + 4 + 2 =
    // 8.
    std::size_t mostPacked;  // words the packing may take
  };
  const Case cases[] = {
      {"nothing", {}, 0},
      {"one word", {7}, 2},
      {"one colour", repeated(0xff336699u, 5000), 2},
      {"all different", {1, 2, 3, 4, 5, 6}, 7},
      {"pairs stay literal", {1, 1, 2, 2, 3, 3}, 7},
      {"a run between literals", joined({{1, 2}, repeated(9, 40), {3}}), 7},
      {"a run at each end", joined({repeated(5, 3), {1, 2}, repeated(6, 3)}), 7},
      {"a soft edge between two flat colours",
       joined({repeated(0u, 300), {0x10ffffffu, 0x80ffffffu, 0xf0ffffffu}, repeated(0xffffffffu, 300)}), 8},
  };
  for (const Case& c : cases) {
    const auto packed = PackedWords::pack(c.words.data(), c.words.size());
    EXPECT_LE(packed.size(), c.mostPacked) << c.what;
    // Filled with a word that no case contains, so a position unpack leaves unwritten shows up in
    // the comparison.
    std::vector<std::uint32_t> back(c.words.size(), 0xdeadbeefu);
    EXPECT_TRUE(PackedWords::unpack(packed, back.data(), back.size())) << c.what;
    EXPECT_EQ(back, c.words) << c.what;
  }
}

TEST(PackedWords, AnotherCountOrACutCopyIsRefused) {
  const auto words = joined({{1, 2, 3}, repeated(4, 10)});
  const auto packed = PackedWords::pack(words.data(), words.size());
  // One word longer than the 13 packed, so the request for 14 below stays inside the buffer even
  // if unpack fills all it was asked for.
  std::vector<std::uint32_t> out(words.size() + 1);
  EXPECT_FALSE(PackedWords::unpack(packed, out.data(), words.size() - 1)) << "more words than room";
  EXPECT_FALSE(PackedWords::unpack(packed, out.data(), words.size() + 1)) << "fewer words than asked";
  // Tries every shorter non-empty length, so the cut falls inside a literal stretch or a run as
  // well as between them.
  for (std::size_t cut = 1; cut < packed.size(); ++cut) {
    const std::vector<std::uint32_t> shorter(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(PackedWords::unpack(shorter, out.data(), words.size())) << "cut to " << cut << " words";
  }
  // The run mark alone carries a count of zero and has no word after it to repeat.
  EXPECT_FALSE(PackedWords::unpack({PackedWords::kRun}, out.data(), 1)) << "a run of none";
}

}  // namespace
