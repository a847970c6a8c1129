// What the platform shows over the game takes its presses: the advert's close button closes it, every other
// press while it is up goes nowhere, and with nothing shown the game gets its presses.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/platform/BuiltInAdsSdk.h"
#include "engine/platform/BuiltInRatePrompt.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

struct OverlayWorld {
  eng::Engine engine{[] {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }()};
  eng::Platform& platform = engine.platform();
  eng::BuiltInAdsSdk& sdk = dynamic_cast<eng::BuiltInAdsSdk&>(platform.ads());
  int w = eng::Camera::screenWidth(), h = eng::Camera::screenHeight();
  std::shared_ptr<eng::InterstitialAd> ad;  // the advert shown, kept alive
  OverlayWorld() { platform.setRatePrompt(std::make_unique<eng::BuiltInRatePrompt>()); }  // nothing remembered

  std::shared_ptr<eng::InterstitialAd> showInterstitial() {
    sdk.initialize([](const std::string&) {});
    sdk.update(10);
    auto ad = sdk.createInterstitial("unit");
    ad->loadAd({});
    sdk.update(10);
    ad->show();
    sdk.update(0);
    return ad;
  }
  static eng::Vec2 centre(eng::OverlayRect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST(PlatformOverlay, NothingShownLeavesPressesToTheGame) {
  OverlayWorld o;
  EXPECT_FALSE(eng::PlatformOverlay::handlePress(o.platform, {640, 360}));
}

TEST(PlatformOverlay, FullScreenAdvertTakesEveryPressAndClosesOnItsButton) {
  OverlayWorld o;
  auto ad = o.showInterstitial();
  ASSERT_TRUE(o.sdk.isInterstitialShowing());
  EXPECT_TRUE(eng::PlatformOverlay::handlePress(o.platform, {640, 360}));
  EXPECT_TRUE(o.sdk.isInterstitialShowing()) << "a press beside the close button closes nothing";
  EXPECT_TRUE(eng::PlatformOverlay::handlePress(o.platform, o.centre(eng::PlatformOverlay::fullScreenCloseRect(o.w, o.h))));
  o.sdk.update(0);
  EXPECT_FALSE(o.sdk.isInterstitialShowing());
}

// On a screen denser than the phone the layout stands for, each close button still measures its centimetres
// (the advert's 1.5, a dialog's 1), and a press on the part it grew by closes what it closes. Headless, the
// device knows no density until told.
TEST(PlatformOverlay, OnADenseScreenEachCloseButtonKeepsItsCentimetres) {
  struct Case {
    const char* what;
    float centimetres;
    std::function<void(OverlayWorld&)> show;
    std::function<bool(OverlayWorld&)> showing;
    eng::OverlayRect (*layout)(int, int, float);
  };
  const Case cases[] = {
      {"advert", eng::PlatformOverlay::kAdvertCloseCentimetres, [](OverlayWorld& o) { o.ad = o.showInterstitial(); },
       [](OverlayWorld& o) { return o.sdk.isInterstitialShowing(); }, &eng::PlatformOverlay::fullScreenCloseRect},
      {"rate dialog", eng::PlatformOverlay::kDialogCloseCentimetres, [](OverlayWorld& o) { o.platform.ratePrompt().show(); },
       [](OverlayWorld& o) { return o.platform.ratePrompt().isShowing(); }, &eng::PlatformOverlay::dialogCloseRect},
      {"gate", eng::PlatformOverlay::kDialogCloseCentimetres,
       [](OverlayWorld& o) { o.platform.linkGate().ask("https://example.org"); },
       [](OverlayWorld& o) { return o.platform.linkGate().isShowing(); }, &eng::PlatformOverlay::dialogCloseRect},
  };
  constexpr float kDense = 200;  // about 510 dots an inch: 720 lines are only 3.6 cm high
  for (const Case& c : cases) {
    OverlayWorld o;
    auto& device = dynamic_cast<eng::DesktopDevice&>(o.platform.device());
    EXPECT_EQ(device.pixelsPerCentimetre(), 0) << c.what;
    const eng::OverlayRect layout = c.layout(o.w, o.h, 0);
    device.setPixelsPerCentimetre(kDense);
    c.show(o);
    ASSERT_TRUE(c.showing(o)) << c.what;
    const eng::OverlayRect grown = *eng::PlatformOverlay::closeRect(o.platform, o.w, o.h);
    EXPECT_GE(grown.w, c.centimetres * kDense) << c.what;
    const eng::Vec2 onTheGrownPart{grown.x + 2, grown.y + 2};
    ASSERT_FALSE(layout.contains(onTheGrownPart)) << c.what;
    EXPECT_TRUE(eng::PlatformOverlay::handlePress(o.platform, onTheGrownPart)) << c.what;
    o.sdk.update(0);
    EXPECT_FALSE(c.showing(o)) << c.what << " stayed open";
  }
}

TEST(Device, ADensityOutsideWhatAScreenMayHaveReadsAsUnknown) {
  struct Case {
    float reported, read;
  } cases[] = {{0, 0}, {19.9f, 0}, {20, 20}, {159.5f, 159.5f}, {1000, 1000}, {1000.5f, 0}, {-40, 0},
               {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) EXPECT_EQ(eng::Device::saneDensity(c.reported), c.read) << c.reported;
}

TEST(PlatformOverlay, RateDialogClosesOnItsButton) {
  OverlayWorld o;
  o.platform.ratePrompt().show();
  EXPECT_TRUE(eng::PlatformOverlay::handlePress(o.platform, {10, 10}));
  EXPECT_TRUE(o.platform.ratePrompt().isShowing());
  eng::PlatformOverlay::handlePress(o.platform, o.centre(eng::PlatformOverlay::dialogCloseRect(o.w, o.h)));
  EXPECT_FALSE(o.platform.ratePrompt().isShowing());
}

// The back key closes the topmost thing shown, and that press never reaches the scene (which would otherwise
// leave for another screen with the advert still up); with nothing shown the scene gets it.
TEST(PlatformOverlay, BackKeyClosesWhatIsShownAndIsNotTheScenes) {
  OverlayWorld o;
  eng::Input& input = o.engine.input();
  auto back = [&] {
    input.injectKey(eng::Key::Escape, true);
    o.engine.frame(0.016f);
    bool seen = input.keyDown(eng::Key::Escape) || input.keyHeld(eng::Key::Escape);
    input.injectKey(eng::Key::Escape, false);
    o.engine.frame(0.016f);
    return seen;
  };
  auto ad = o.showInterstitial();
  o.platform.ratePrompt().show();
  o.platform.linkGate().ask("https://example.org");
  ASSERT_TRUE(o.platform.linkGate().isShowing());

  EXPECT_FALSE(back());
  EXPECT_EQ(o.platform.linkGate().lastOutcome(), eng::LinkGate::Outcome::Closed) << "the gate is on top";
  EXPECT_TRUE(o.sdk.isInterstitialShowing());
  EXPECT_FALSE(back());
  EXPECT_FALSE(o.sdk.isInterstitialShowing());
  EXPECT_TRUE(o.platform.ratePrompt().isShowing());
  EXPECT_FALSE(back());
  EXPECT_FALSE(o.platform.ratePrompt().isShowing());
  EXPECT_TRUE(back()) << "nothing shown: the key is the scene's";
}

// With no font file to open (none installed, a browser build) the gate still writes its sum and its three
// answers, in the game's own letters: a grown-up can always pass it.
TEST(PlatformOverlay, GateShowsItsSumAndAnswersWithoutAFontFile) {
  const std::string notAFont = std::string(VETGAME_TEST_DIR) + "/engine/platform/TempDir.h";
  for (const std::string& fontFile : {std::string(), std::string("/no/such/font.ttf"), notAFont}) {
    SCOPED_TRACE("font file \"" + fontFile + "\"");
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;
    c.fontFile = fontFile;
    eng::Engine engine(c);
    engine.platform().linkGate().ask("https://example.org");
    engine.frame(0.016f);
    auto screen = engine.renderer().readScreen();
    ASSERT_TRUE(screen);
    const int w = screen->width(), h = screen->height();
    // Ink: the gate's dark text colour, on its pale dialog and blue answer squares.
    auto inkIn = [&](eng::OverlayRect r) {
      int ink = 0;
      const auto& px = screen->pixels();
      for (int y = static_cast<int>(h - (r.y + r.h)); y < static_cast<int>(h - r.y); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
          const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
          ink += p[0] < 110 && p[1] < 110 && p[2] < 110;
        }
      return ink;
    };
    for (int slot = 0; slot < eng::LinkGate::kAnswers; ++slot)
      EXPECT_GT(inkIn(eng::LinkGate::answerRect(slot, w, h)), 100) << "answer " << slot << " is an empty box";
    eng::OverlayRect d = eng::PlatformOverlay::dialogRect(w, h);
    const eng::OverlayRect sumLine{d.x, d.y + d.h * 0.6f, d.w, d.h * 0.2f};
    EXPECT_GT(inkIn(sumLine), 300) << "no sum written";
  }
}

}  // namespace
