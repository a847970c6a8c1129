// TouchFeed: a component's one subscription to MainScript's touch events, whatever the order of its enables
// and disables.
#include <gtest/gtest.h>

#include "game/foundation/MainScript.h"
#include "game/foundation/TouchFeed.h"

namespace {

// Counts the calls of each handler, so a doubled subscription shows up as 2 after a single touch.
struct Listener {
  int began = 0, moved = 0, ended = 0;
  void begin(eng::Vec3) { ++began; }
  void move() { ++moved; }
  void end() { ++ended; }
};

void touchOnce() {
  vet::MainScript::TouchBegin.raise({1, 2, 0});
  vet::MainScript::TouchMoved.raise();
  vet::MainScript::TouchEnded.raise();
}

TEST(TouchFeed, AnEnableThatRunsTwiceStillHearsEachTouchOnceAndADropSilencesEveryEvent) {
  Listener l;
  vet::TouchFeed feed;
  feed.follow(&l, &Listener::begin, &Listener::move, &Listener::end);
  // Followed again without a drop between: the second call must replace the first subscription,
  // not add to it.
  feed.follow(&l, &Listener::begin, &Listener::move, &Listener::end);
  touchOnce();
  EXPECT_EQ(l.began, 1);
  EXPECT_EQ(l.moved, 1);
  EXPECT_EQ(l.ended, 1);
  feed.drop();
  feed.drop();  // a second drop is harmless
  touchOnce();
  // Still the one call each from the first round, 1 + 1 + 1, so the second round reached none of
  // them.
  EXPECT_EQ(l.began + l.moved + l.ended, 3);
  EXPECT_TRUE(vet::MainScript::TouchBegin.empty() && vet::MainScript::TouchMoved.empty() &&
              vet::MainScript::TouchEnded.empty());
}

TEST(TouchFeed, OnlyTheHandlersGivenAreSubscribedAndADroppedFeedFollowsAgain) {
  Listener l;
  vet::TouchFeed feed;
  // The class is named because nullptr gives the compiler nothing to deduce it from.
  feed.follow<Listener>(&l, &Listener::begin, nullptr, &Listener::end);
  touchOnce();
  EXPECT_EQ(l.moved, 0);
  EXPECT_EQ(vet::MainScript::TouchMoved.size(), 0u);
  feed.drop();
  feed.follow(&l, &Listener::begin);
  touchOnce();
  // One began from each round. The second follow left out the end handler, so `ended` stays at 1.
  EXPECT_EQ(l.began, 2);
  EXPECT_EQ(l.ended, 1);
  feed.drop();
}

}  // namespace
