/*
 * All functions draw from one shared generator, so a replay needs the same seed and also the same
 * order of calls. Until seed() is called the fixed starting seed applies.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {
namespace {

std::mt19937& generator() {
  static std::mt19937 g(12345);
  return g;
}

}  // namespace

void Random::seed(std::uint32_t seed) { generator().seed(seed); }

int Random::index(int n) { return range(0, n); }

int Random::range(int low, int high) {
  if (high <= low) return low;
  // Not std::uniform_int_distribution: its output differs between standard libraries, and runs must replay.
  std::uint32_t span = static_cast<std::uint32_t>(high - low);
  // Draws at or above the largest usable multiple of span are redrawn, or low remainders would
  // come up more often. For span 10 the limit is 4294967290.
  std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t r;
  do r = generator()(); while (r >= limit);
  return low + static_cast<int>(r % span);
}

float Random::range(float low, float high) { return low + (high - low) * value(); }

float Random::value() { return static_cast<float>(generator()() / 4294967295.0); }

}  // namespace eng
