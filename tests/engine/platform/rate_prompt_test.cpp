// The rate prompt behaves as the stores' prompts do: at most once a launch, not again within the quiet days
// after it last opened (remembered across launches), and a tapped star lights the stars and opens the store
// page only behind the grown-up gate.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/platform/BuiltInRatePrompt.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace {

using eng::BuiltInRatePrompt;

// Plain numbers in place of a settings file and a clock, so a test sets both days beforehand and
// reads back what the prompt saved.
struct Stored {
  int lastShown = 0;
  int today = 20000;
  BuiltInRatePrompt::Memory memory() {
    // The callbacks capture this, so the Stored must outlive the prompt and must not move while
    // the prompt is in use.
    return {[this] { return lastShown; }, [this](int day) { lastShown = day; }, [this] { return today; }};
  }
};

TEST(RatePrompt, OpensOnlyWhenTheStoreWouldAsk) {
  constexpr int kToday = 20000;
  struct Case {
    const char* what;
    int lastShown;
    bool opens;
  } cases[] = {
      {"never opened", 0, true},
      {"opened yesterday", kToday - 1, false},
      {"opened a day short of the quiet days", kToday - BuiltInRatePrompt::kQuietDays + 1, false},
      {"opened the quiet days ago", kToday - BuiltInRatePrompt::kQuietDays, true},
      {"stored day after today (the clock set back)", kToday + 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stored stored{c.lastShown, kToday};
    BuiltInRatePrompt prompt(stored.memory());
    prompt.show();
    EXPECT_EQ(prompt.isShowing(), c.opens);
    // An opening saves today, and a refusal leaves the stored day alone, so asking early does not
    // push the next opening further away. A stored day of 20005 with today at 20000 opens and is
    // brought back to 20000.
    EXPECT_EQ(stored.lastShown, c.opens ? kToday : c.lastShown);
  }
}

TEST(RatePrompt, OpensOnceALaunchHoweverOftenItIsAsked) {
  BuiltInRatePrompt prompt;  // nothing remembered between launches
  prompt.show();
  ASSERT_TRUE(prompt.isShowing());
  // Closed first, so that a prompt showing at the end could only come from one of the two later
  // calls.
  prompt.close();
  prompt.show();
  prompt.show();
  EXPECT_FALSE(prompt.isShowing());
  EXPECT_EQ(prompt.timesShown(), 1);
  EXPECT_EQ(prompt.timesAsked(), 3);
}

// Through the engine's stored settings: a second launch on the same data folder is not asked again.
TEST(RatePrompt, ASecondLaunchRemembersTheDay) {
  eng::test::TempDir data;
  // Each call builds an engine and destroys it on return, so the day can reach the second call
  // only through the data folder. The order of the two calls below therefore matters.
  auto launch = [&] {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.dataDir = data.path();
    eng::Engine engine(c);
    engine.platform().ratePrompt().show();
    return engine.platform().ratePrompt().isShowing();
  };
  EXPECT_TRUE(launch());
  EXPECT_FALSE(launch());
}

// Records each address instead of opening it. The list is held by reference because the platform
// takes ownership of the device, while the test still has to read what was opened.
struct OpeningDevice : eng::Device {
  std::vector<std::string>& opened;
  explicit OpeningDevice(std::vector<std::string>& o) : opened(o) {}
  void vibrate() override {}
  bool openAddress(const std::string& a) override {
    opened.push_back(a);
    return true;
  }
  std::string applicationId() const override { return "com.example.app"; }
  bool isNetworkReachable() const override { return true; }
  void setNetworkOverride(std::optional<bool>) override {}
  void quit() override {}
  void keepScreenAwake() override {}
  bool screenKeptAwake() const override { return false; }
};

TEST(RatePrompt, AStarLightsTheStarsAndTheStoreOpensOnlyBehindTheGate) {
  eng::EngineConfig c;
  c.loadSceneList = false;
  eng::Engine engine(c);
  eng::Platform& platform = engine.platform();
  std::vector<std::string> opened;
  platform.setDevice(std::make_unique<OpeningDevice>(opened));
  eng::PlatformConfig config;
  config.applicationId = "com.example.app";
  config.storeLinkPrefix = "market://details?id=";
  platform.setConfig(config);
  platform.setRatePrompt(std::make_unique<BuiltInRatePrompt>());
  const int w = eng::Camera::screenWidth(), h = eng::Camera::screenHeight();
  auto centre = [](eng::OverlayRect r) { return eng::Vec2{r.x + r.w / 2, r.y + r.h / 2}; };

  platform.ratePrompt().show();
  // Star slots count from zero, so slot 3 is the fourth star and lights four.
  eng::PlatformOverlay::handlePress(platform, centre(eng::PlatformOverlay::starRect(3, w, h)));
  EXPECT_EQ(platform.ratePrompt().stars(), 4);
  ASSERT_TRUE(platform.linkGate().isShowing());
  EXPECT_TRUE(opened.empty()) << "nothing opens before a grown-up passes the gate";
  platform.update(0.016f);
  EXPECT_TRUE(platform.ratePrompt().isShowing()) << "the lit stars stay under the gate";

  eng::LinkGate& gate = platform.linkGate();
  // The gate is asked which slot holds the right answer, so the test does not depend on where that
  // answer is placed.
  const eng::Vec2 right = centre(eng::LinkGate::answerRect(gate.rightSlot(), w, h));
  gate.press(right, w, h);
  // A press alone is not relied on to pass the gate: the answer is held while time advances a
  // sixtieth of a second a step. The limit of 200 steps, about 3.3 seconds, makes a gate that
  // never passes fail the check below instead of looping for ever.
  for (int i = 0; i < 200 && gate.isShowing(); ++i) {
    gate.held(right, w, h);
    platform.update(1.0f / 60);
  }
  // Stops the test here when nothing was opened, since the next line reads the first entry.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.example.app");
  platform.update(0.016f);
  EXPECT_FALSE(platform.ratePrompt().isShowing());
}

}  // namespace
