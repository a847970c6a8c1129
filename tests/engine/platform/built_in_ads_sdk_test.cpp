/*
 * Drives the built-in advert SDK on a hand-fed clock: time passes for it when a test calls update,
 * so delays and spans are exact and no test waits. An advert is created, subscribed to, loaded,
 * given an update to finish loading, then shown and closed or destroyed, with handlers counting or
 * recording what it raises. The tests also watch the engine's time scale, which a full-screen
 * advert can set to zero, and the connection flag that the SDK asks through a callback.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/BuiltInAdsSdk.h"

namespace {

using eng::AdFormat;
using eng::BuiltInAdsSdk;

class BuiltInAdsSdkTest : public ::testing::Test {
 protected:
  // The time scale is global to the process and some tests here change it, so it is reset on both
  // sides of each test to keep a paused or slowed game from leaking into the next.
  void SetUp() override { eng::Time::reset(); }
  void TearDown() override { eng::Time::reset(); }
  bool online = true;
  // The lambda reads the flag each time the SDK asks, so a test can go offline midway by assigning
  // to it. The flag is declared first so that it exists before the SDK that refers to it.
  BuiltInAdsSdk sdk{[this] { return online; }};
};

TEST_F(BuiltInAdsSdkTest, InitialisationAndLoadsCompleteOnlyInUpdateAfterTheirDelay) {
  sdk.setInitDelay(1.0f);
  int completed = 0;
  sdk.initialize([&](const std::string& error) {
    EXPECT_EQ(error, "");
    ++completed;
  });
  // 0.9 s falls short of the 1 s delay; the next 0.1 s brings the sum to it, so reaching the delay
  // exactly is enough.
  sdk.update(0.9f);
  EXPECT_EQ(completed, 0);
  sdk.update(0.1f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(sdk.isInitialized());

  auto ad = sdk.createInterstitial("unit");
  int loaded = 0;
  ad->loaded.subscribe([&] { ++loaded; });
  sdk.setLoadDelay(AdFormat::Interstitial, 0.5f);
  ad->loadAd(eng::AdRequest().addKeyword("game").addExtra("npa", "1"));
  EXPECT_EQ(loaded, 0) << "never inside the call";
  sdk.update(0.5f);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ad->isLoaded());
  ASSERT_EQ(sdk.loads().size(), 1u);
  EXPECT_EQ(sdk.loads()[0].adUnitId, "unit");
  EXPECT_EQ(sdk.loads()[0].request.keywords(), std::vector<std::string>{"game"});
  EXPECT_EQ(sdk.loads()[0].request.extras().at("npa"), "1");
}

TEST_F(BuiltInAdsSdkTest, LoadsFailOfflineOrWithTheSetOutcome) {
  std::vector<std::string> failures;
  auto banner = sdk.createBanner("b", eng::BannerSize::Smart, eng::BannerPosition::Top);
  banner->failedToLoad.subscribe([&](const std::string& m) { failures.push_back(m); });
  // The flag stays down through both the load and the update that completes it, so the failure
  // does not depend on which of the two asks for the connection.
  online = false;
  banner->loadAd({});
  sdk.update(1);
  online = true;
  sdk.setLoadOutcome(AdFormat::Banner, "No fill");
  banner->loadAd({});
  sdk.update(1);
  EXPECT_EQ(failures, (std::vector<std::string>{"No network connection", "No fill"}));
  EXPECT_FALSE(sdk.isBannerVisible());

  // An empty outcome makes loads succeed again after the forced failure.
  sdk.setLoadOutcome(AdFormat::Banner, "");
  banner->hide();
  banner->loadAd({});
  sdk.update(1);
  EXPECT_FALSE(sdk.isBannerVisible()) << "a hidden banner stays hidden when it loads";
  banner->show();
  EXPECT_TRUE(sdk.isBannerVisible());
  banner->destroy();
  EXPECT_FALSE(sdk.isBannerVisible());
}

TEST_F(BuiltInAdsSdkTest, AFullScreenAdvertStopsTheGameUntilItsCloseButtonAndIsShownOnce) {
  sdk.setPauseWhileFullScreen(true);
  // Half speed rather than 1, so the check after closing can tell restoring the earlier scale from
  // resetting it.
  eng::Time::setTimeScale(0.5f);
  auto ad = sdk.createRewarded("r");
  std::vector<std::string> events;
  ad->opening.subscribe([&] { events.push_back("opening"); });
  ad->earnedReward.subscribe([&](const eng::AdReward&) { events.push_back("reward"); });
  ad->closed.subscribe([&] { events.push_back("closed"); });
  ad->failedToShow.subscribe([&](const std::string& m) { events.push_back("failed: " + m); });
  ad->loadAd({});
  sdk.update(1);
  ad->show();
  EXPECT_TRUE(sdk.isRewardedShowing());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
  // Zero seconds move no clock but give the SDK its turn to raise events.
  sdk.update(0);
  sdk.closeInterstitial();  // not the advert that is up
  EXPECT_TRUE(sdk.isRewardedShowing());
  sdk.closeRewarded();
  EXPECT_FALSE(sdk.isRewardedShowing());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  sdk.update(0);
  ad->show();  // used up
  sdk.update(0);
  EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward", "closed",
                                              "failed: The ad is not ready to be shown"}));
}

TEST_F(BuiltInAdsSdkTest, ADestroyedAdvertRaisesNothingMoreAndGivesTheGameBack) {
  sdk.setPauseWhileFullScreen(true);
  auto ad = sdk.createInterstitial("i");
  int events = 0;
  ad->loaded.subscribe([&] { ++events; });
  ad->closed.subscribe([&] { ++events; });
  ad->loadAd({});
  // Destroyed between the request and the update that would have completed it: the pending load
  // must not reach the handlers.
  ad->destroy();
  sdk.update(1);
  EXPECT_EQ(events, 0);

  auto shown = sdk.createInterstitial("i");
  shown->loadAd({});
  sdk.update(1);
  shown->show();
  EXPECT_TRUE(sdk.isInterstitialShowing());
  shown->destroy();
  EXPECT_FALSE(sdk.isInterstitialShowing());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace

namespace {

// At most one full-screen advert in the cap's span, counted from the last one closing, of either format; the
// refused advert stays loaded and shows once the span is over.
TEST_F(BuiltInAdsSdkTest, TheFrequencyCapHoldsFullScreenAdvertsBackForItsSpan) {
  sdk.setFullScreenCap(180);
  auto loadedAd = [&](AdFormat format) {
    std::shared_ptr<eng::FullScreenAd> ad;
    if (format == AdFormat::Interstitial) ad = sdk.createInterstitial("i");
    else ad = sdk.createRewarded("r");
    ad->loadAd({});
    // This second also counts towards the cap's span when the advert is loaded after another has
    // closed.
    sdk.update(1);
    return ad;
  };
  auto first = loadedAd(AdFormat::Interstitial);
  first->show();
  sdk.update(0);
  ASSERT_TRUE(sdk.isInterstitialShowing()) << "the first advert is not held back";
  sdk.update(60);  // an advert left up a long while: the span starts when it closes
  sdk.closeInterstitial();
  sdk.update(0);

  auto second = loadedAd(AdFormat::Rewarded);
  std::vector<std::string> refusals;
  second->failedToShow.subscribe([&](const std::string& m) { refusals.push_back(m); });
  // With the second spent loading, 171 s have passed since the close, under the cap of 180.
  // Counted from the opening it would be 231 s and the advert would show, so the refusal proves
  // where the span starts. The later 10 s make it 181.
  sdk.update(170);
  second->show();
  sdk.update(0);
  EXPECT_FALSE(sdk.isRewardedShowing());
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_NE(refusals[0].find("Frequency cap"), std::string::npos);
  EXPECT_TRUE(second->isLoaded()) << "a held-back advert is kept for later";
  sdk.update(10);
  second->show();
  sdk.update(0);
  EXPECT_TRUE(sdk.isRewardedShowing());
}

}  // namespace
