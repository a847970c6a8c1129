/*
 * Checks that random draws repeat for a given seed and stay within their bounds. The generator is
 * reached through static calls, so a seed call, or building an engine, restarts the run that
 * draw() then reads.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

std::vector<float> draw() {
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(static_cast<float>(eng::Random::index(7)));
    out.push_back(static_cast<float>(eng::Random::range(-3, 3)));
    out.push_back(eng::Random::range(-1.5f, 2.5f));
  }
  return out;
}

TEST(Random, TheSameSeedGivesTheSameRun) {
  eng::Random::seed(42);
  auto first = draw();
  eng::Random::seed(42);
  EXPECT_EQ(draw(), first);
  eng::Random::seed(43);
  EXPECT_NE(draw(), first);

  // An engine seeds from its configuration.
  std::vector<float> a, b;
  // Each engine is built and destroyed within its own pass, so the second must restart the
  // generator from 7 for the runs to match.
  for (auto* run : {&a, &b}) {
    eng::EngineConfig c = enginetest::headlessConfig();
    c.seed = 7;
    eng::Engine e(c);
    *run = draw();
  }
  EXPECT_EQ(a, b);
}

TEST(Random, RangesStayInsideTheirBounds) {
  eng::Random::seed(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int n = eng::Random::index(5);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 5);
    seen.insert(n);
    int r = eng::Random::range(-2, 1);
    ASSERT_GE(r, -2);
    ASSERT_LT(r, 1);
    float f = eng::Random::range(0.5f, 0.75f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 0.75f);
  }
  // A thousand draws must turn up all five values. Below, an empty range is legal and gives its
  // lower bound.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(eng::Random::index(0), 0);
  EXPECT_EQ(eng::Random::range(4, 4), 4);
}

}  // namespace
