// The web build's background work: sources take turns, a dropped token ends its source, and the frame's time
// is respected between pieces.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/BackgroundSlices.h"

namespace {

using Clock = eng::BackgroundSlices::Clock;

TEST(BackgroundSlices, SourcesTakeTurnsUntilNoneHasWorkLeft) {
  std::string order;
  int a = 3, b = 1;
  auto tokenA = eng::BackgroundSlices::add([&] { order += 'a'; return --a > 0; });
  auto tokenB = eng::BackgroundSlices::add([&] { order += 'b'; return --b > 0; });
  EXPECT_FALSE(eng::BackgroundSlices::run(Clock::now() + std::chrono::seconds(10)));
  EXPECT_EQ(order, "abaa");
}

TEST(BackgroundSlices, ADroppedTokenEndsItsSourceAndAPassedDeadlineRunsNothing) {
  int runs = 0;
  auto token = eng::BackgroundSlices::add([&] { return ++runs < 100; });
  EXPECT_TRUE(eng::BackgroundSlices::run(Clock::now() - std::chrono::milliseconds(1)));
  EXPECT_EQ(runs, 0);
  token.reset();
  EXPECT_FALSE(eng::BackgroundSlices::run(Clock::now() + std::chrono::seconds(10)));
  EXPECT_EQ(runs, 0);
}

}  // namespace
