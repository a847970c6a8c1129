#include "engine/render/PackedWords.h"

#include <algorithm>
#include <cstring>

namespace eng {

std::vector<std::uint32_t> PackedWords::pack(const std::uint32_t* words, std::size_t count) {
  std::vector<std::uint32_t> out;
  // Words seen since the last block that are not part of a run yet.
  std::size_t literal = 0;
  auto flushLiterals = [&](std::size_t end) {
    while (literal < end) {
      const std::size_t n = std::min<std::size_t>(end - literal, kCountMask);
      out.push_back(static_cast<std::uint32_t>(n));
      out.insert(out.end(), words + literal, words + literal + n);
      literal += n;
    }
  };
  std::size_t i = 0;
  while (i < count) {
    std::size_t j = i + 1;
    while (j < count && words[j] == words[i] && j - i < kCountMask) ++j;
    // A run of two costs as much as two literal words: only longer ones are runs.
    if (j - i >= 3) {
      flushLiterals(i);
      out.push_back(kRun | static_cast<std::uint32_t>(j - i));
      out.push_back(words[i]);
      literal = j;
    }
    i = j;
  }
  flushLiterals(count);
  out.shrink_to_fit();
  return out;
}

bool PackedWords::unpack(const std::vector<std::uint32_t>& packed, std::uint32_t* out, std::size_t count) {
  std::size_t at = 0, made = 0;
  while (at < packed.size()) {
    const std::uint32_t header = packed[at++];
    const std::size_t n = header & kCountMask;
    if (n == 0 || n > count - made) return false;
    if (header & kRun) {
      if (at >= packed.size()) return false;
      std::fill_n(out + made, n, packed[at++]);
    } else {
      if (n > packed.size() - at) return false;
      std::memcpy(out + made, packed.data() + at, n * sizeof(std::uint32_t));
      at += n;
    }
    made += n;
  }
  return made == count;
}

}  // namespace eng
