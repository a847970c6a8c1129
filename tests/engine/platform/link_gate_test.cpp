// The grown-up gate before links: only the right answer held for three seconds, the finger on it all the
// while, opens the address; a wrong answer or the close button opens nothing; a build without the gate opens
// at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace {

using eng::LinkGate;
using Outcome = LinkGate::Outcome;

constexpr int kW = 1280, kH = 720;

eng::Vec2 centre(eng::OverlayRect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Holds a gate together with a record of what it did: the opener stores each address instead of
// opening it, and the click report is counted separately. Both callbacks capture this object, so a
// Gate must stay where it was built and not be copied.
struct Gate {
  std::vector<std::string> opened;
  int reported = 0;
  LinkGate gate{7, [this](const std::string& a) {
                  opened.push_back(a);
                  return true;
                }};
  void ask() { gate.ask("https://store.example/app", [this] { ++reported; }); }
  eng::Vec2 answer(bool right) const {
    // The wrong choice is the slot after the right one, wrapping round: with three answers and the
    // right one in slot 2, (2 + 1) % 3 gives slot 0.
    int slot = right ? gate.rightSlot() : (gate.rightSlot() + 1) % LinkGate::kAnswers;
    return centre(LinkGate::answerRect(slot, kW, kH));
  }
  void hold(eng::Vec2 at, float seconds) {
    gate.press(at, kW, kH);
    // Time goes by in frames of a sixtieth, as in a running game; 3.05 s is about 183 of them, a
    // little over three seconds so that rounding in the sum cannot leave the hold short.
    for (float t = 0; t < seconds; t += 1.0f / 60) gate.update(1.0f / 60);
  }
};

TEST(LinkGate, AsksASumWhoseRightAnswerIsOneOfThree) {
  Gate g;
  for (int i = 0; i < 20; ++i) {
    g.ask();
    int sum = g.gate.first() + g.gate.second(), right = 0;
    for (int slot = 0; slot < LinkGate::kAnswers; ++slot) {
      right += g.gate.answer(slot) == sum;
      for (int other = 0; other < slot; ++other) EXPECT_NE(g.gate.answer(slot), g.gate.answer(other));
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(g.gate.answer(g.gate.rightSlot()), sum);
    // The gate has to be closed before the next round, since an ask made while one is showing is
    // dropped and the loop would test the same sum again.
    g.gate.press(centre(eng::PlatformOverlay::dialogCloseRect(kW, kH)), kW, kH);
  }
}

TEST(LinkGate, OnlyTheRightAnswerHeldThreeSecondsOpensTheAddress) {
  struct Case {
    const char* what;
    bool rightAnswer;
    float seconds;
    bool releaseFirst;
    Outcome outcome;
    // The huge default is never reached by the loop's clock, so cases that leave it out keep the
    // finger where it was pressed.
    float slideOffAfter = 1e9f;  // the finger slides onto another answer then, still down
    float slideBackAfter = 1e9f;  // and back onto the right one
  } cases[] = {
      {"right answer held 3 s", true, 3.05f, false, Outcome::Passed},
      {"right answer let go after 2.5 s", true, 2.5f, true, Outcome::None},
      {"right answer held 2.5 s", true, 2.5f, false, Outcome::None},
      {"wrong answer", false, 0.1f, false, Outcome::Refused},
      {"finger slid off the right answer after 1 s, held 4 s", true, 4, false, Outcome::None, 1},
      {"finger slid off and back, held 4 s", true, 4, false, Outcome::None, 1, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gate g;
    g.ask();
    const eng::Vec2 at = g.answer(c.rightAnswer), off = g.answer(false);
    g.gate.press(at, kW, kH);
    for (float t = 0; t < c.seconds; t += 1.0f / 60) {
      // The finger's place is told before each update, so a slide counts from the very frame it
      // happens. In the last case the finger is on the right answer for 1 s and then for 2.5 s
      // more: 3.5 s in total but never three in a row, and the gate must not pass.
      g.gate.held(t >= c.slideOffAfter && t < c.slideBackAfter ? off : at, kW, kH);
      g.gate.update(1.0f / 60);
    }
    if (c.releaseFirst) {
      g.gate.release();
      // The extra second would bring the 2.5 s already held to 3.5 s, so a gate that went on
      // counting after the release would open here.
      g.gate.update(1);
    }
    EXPECT_EQ(g.gate.lastOutcome(), c.outcome);
    // An undecided gate stays up, including after the finger has slid onto a wrong answer: a wrong
    // answer refuses when pressed, not when slid onto.
    EXPECT_EQ(g.gate.isShowing(), c.outcome == Outcome::None);
    EXPECT_EQ(g.opened.size(), c.outcome == Outcome::Passed ? 1u : 0u);
    EXPECT_EQ(g.reported, c.outcome == Outcome::Passed ? 1 : 0) << "the click is reported only when opened";
  }
}

TEST(LinkGate, TheCloseButtonClosesAndASecondAskWaitsForTheFirst) {
  Gate g;
  g.ask();
  // Dropped rather than queued: after the close below, nothing is showing until the test asks
  // again.
  g.gate.ask("https://other.example", {});
  g.gate.press(centre(eng::PlatformOverlay::dialogCloseRect(kW, kH)), kW, kH);
  EXPECT_EQ(g.gate.lastOutcome(), Outcome::Closed);
  EXPECT_FALSE(g.gate.isShowing());
  g.ask();
  g.hold(g.answer(true), 3.05f);
  ASSERT_EQ(g.opened.size(), 1u);
  EXPECT_EQ(g.opened[0], "https://store.example/app") << "the ask made while a gate showed was dropped";
}

TEST(LinkGate, ThePlatformOpensThroughTheGateOnlyWhenItIsOn) {
  eng::Log::setEcho(false);
  // The log is shared by the whole process, so lines from an earlier test must go before its
  // contents can prove anything about this one.
  eng::Log::clear();
  eng::Engine engine{eng::EngineConfig{.headless = true, .loadSceneList = false}};
  eng::Platform& platform = engine.platform();
  int reported = 0;
  platform.openLink("https://store.example/app", [&] { ++reported; });
  EXPECT_TRUE(platform.linkGate().isShowing()) << "on by default";
  EXPECT_FALSE(eng::Log::contains("open address:"));
  int w = eng::Camera::screenWidth(), h = eng::Camera::screenHeight();
  EXPECT_TRUE(eng::PlatformOverlay::handlePress(platform, {10, 10})) << "the gate takes every press";
  EXPECT_TRUE(platform.linkGate().isShowing());
  eng::PlatformOverlay::handlePress(platform, centre(LinkGate::answerRect(platform.linkGate().rightSlot(), w, h)));
  // 200 frames of a sixtieth make about 3.3 s, past the three needed. No release is sent, so the
  // press above counts as held throughout.
  for (int i = 0; i < 200; ++i) platform.update(1.0f / 60);
  EXPECT_TRUE(eng::Log::contains("open address: https://store.example/app"));
  EXPECT_EQ(reported, 1);

}

TEST(LinkGate, ABuildThatSwitchesTheGateOffOpensAtOnce) {
  eng::Log::setEcho(false);
  eng::Log::clear();
  eng::test::TempDir content;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the engine starts. The folder is declared before the engine and therefore outlives it.
  std::ofstream(content.path() + "/platform.json") << R"({"grownUpGate": false})";
  eng::Engine engine{eng::EngineConfig{.headless = true, .contentDir = content.path(), .loadSceneList = false}};
  int reported = 0;
  engine.platform().openLink("https://www.example/index.html", [&] { ++reported; });
  EXPECT_FALSE(engine.platform().linkGate().isShowing());
  EXPECT_TRUE(eng::Log::contains("open address: https://www.example/index.html"));
  EXPECT_EQ(reported, 1);
}

}  // namespace
