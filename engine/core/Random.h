#pragma once
// Seeded random numbers: the same seed gives the same run.
#include <cstdint>

namespace eng {

class Random {
 public:
  static void seed(std::uint32_t seed);
  // Uniform integer in [0, n); 0 when n <= 0.
  static int index(int n);
  // Uniform integer in [low, high); low when high <= low.
  static int range(int low, int high);
  // Uniform float in [low, high].
  static float range(float low, float high);
  static float value();  // [0, 1]
};

}  // namespace eng
