#pragma once
// PackedWords: 32-bit pixel words run-length packed, for pictures kept but not shown. The game's art is flat
// colour with soft edges: a row is mostly long runs of one word, so a kept picture shrinks to a small part of
// its size (all of the game's pictures, 194 MB as words, pack to about 15 MB), and packing and unpacking run
// at memory speed, far below what drawing the picture again from its file costs.
//
// Format: blocks, each a header word and its words. A header with the top bit set is a run: the word after it
// repeated (header & kCountMask) times; otherwise it is followed by that many words as they are. Counts are at
// least 1.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class PackedWords {
 public:
  static constexpr std::uint32_t kRun = 0x80000000u;
  static constexpr std::uint32_t kCountMask = 0x7fffffffu;

  // `count` words from `words`, packed.
  static std::vector<std::uint32_t> pack(const std::uint32_t* words, std::size_t count);
  // Unpacks `packed` into exactly `count` words at `out`; false (and `out` unspecified) when `packed` does not
  // hold exactly that many.
  static bool unpack(const std::vector<std::uint32_t>& packed, std::uint32_t* out, std::size_t count);
};

}  // namespace eng
