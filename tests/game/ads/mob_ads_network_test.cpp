/*
 * Exercises the advert service and the rewarded-video component against the built-in adverts SDK
 * inside a headless engine. A fixture gives the SDK short fixed delays, creates the service in the
 * persistent scene and moves time on by running frames. The tests then call the service as a menu
 * or an activity would, close adverts through the SDK, and check its load list, the banner state,
 * the time scale and the log. The service's instance, banner and rewarded advert are static, so
 * they are shared by whatever service is alive. Start-up and loading take frames to finish, so a
 * check made straight after a call sees the state before them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../engine/platform/TempDir.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/BuiltInAdsSdk.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/RewardedVideo.h"
#include "game/foundation/ActivityCatalogue.h"

namespace {

using eng::AdFormat;
using vet::MobAdsNetwork;

// The timings in the tests lean on the delays set here: 0.1 s to initialise and then 0.2 s to
// load, so a load asked for at the start is done after about 0.3 s.
class AdServiceTest : public ::testing::Test {
 protected:
  AdServiceTest() {
    eng::Log::setEcho(false);
    // The log outlives a single test, so it is emptied first; otherwise a message from an earlier
    // test could satisfy a later contains check.
    eng::Log::clear();
    sdk.setInitDelay(0.1f);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) sdk.setLoadDelay(f, 0.2f);
  }

  // Seconds of real time, in frames of 1/60 s.
  void run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a product that lands just under a
    // whole number loses none: 0.15 s gives 9 frames and 0.5 s gives 30.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) engine.frame();
  }

  // No frame runs in here, so a caller can still change the unit list or package name before the
  // service's first frame. The object lives in the persistent scene and therefore survives the
  // scene changes some tests make.
  MobAdsNetwork* makeService(std::vector<std::string> units = {"i0", "i1", "i2"}) {
    auto* service = engine.scenes().persistent().createObject("AdService")->addComponent<MobAdsNetwork>();
    service->InterstitialIds = std::move(units);
    service->PackageName = "com.kidsvet.animalcare";
    return service;
  }

  // Half a second covers the 0.3 s of initialising and loading, so the first adverts are ready on
  // return unless a test arranged a failure.
  MobAdsNetwork* startedService(std::vector<std::string> units = {"i0", "i1", "i2"}) {
    MobAdsNetwork* service = makeService(std::move(units));
    service->InitializeAds();
    run(0.5f);
    return service;
  }

  // Lists the units asked for, in request order. Loads that failed are included, which the
  // rotation test relies on.
  std::vector<std::string> loadedUnits(AdFormat format) const {
    std::vector<std::string> out;
    for (auto& l : sdk.loads())
      if (l.format == format) out.push_back(l.adUnitId);
    return out;
  }

  // Declared before the engine because the engine is given its path; members are destroyed in
  // reverse, so the folder also outlasts the engine.
  eng::test::TempDir data;
  eng::Engine engine{eng::EngineConfig{.headless = true, .contentDir = VETGAME_CONTENT_DIR, .dataDir = data.path(),
                                       .loadSceneList = false}};
  // The reference cast throws if the platform supplies another SDK, so a wrong set-up fails at
  // once. Both references point into the engine and must stay declared after it.
  eng::BuiltInAdsSdk& sdk = dynamic_cast<eng::BuiltInAdsSdk&>(engine.platform().ads());
  eng::Device& device = engine.platform().device();
};

TEST_F(AdServiceTest, TheFirstServiceIsKeptAcrossLoadsAndLaterOnesDestroyThemselves) {
  // Every scene built here brings its own service under a canvas, so the second load creates a
  // rival to the one already kept.
  engine.scenes().setBuilder([](const std::string& name) {
    auto scene = std::make_unique<eng::Scene>(name);
    eng::GameObject* canvas = scene->createObject("Canvas");
    scene->createObject("AdService", canvas)->addComponent<MobAdsNetwork>();
    return scene;
  });
  engine.scenes().loadNow("MainMenu");
  MobAdsNetwork* first = MobAdsNetwork::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(engine.scenes().isKept(first->gameObject()));
  EXPECT_NE(engine.scenes().active()->find("Canvas"), nullptr) << "only the service's own object is kept";

  engine.scenes().loadNow("SelectionScene");
  // The count is taken after a frame, when the rival's destruction has been carried out.
  engine.frame();
  EXPECT_EQ(MobAdsNetwork::instance.get(), first);
  EXPECT_EQ(engine.scenes().findComponents<MobAdsNetwork>().size(), 1u);
}

// Trace: the start asks for i0, three closes ask for i1, i2 and i0, and two shows with nothing
// loaded ask for i1 and i2. That makes six requests, wrapping round the list of three.
TEST_F(AdServiceTest, InterstitialUnitsRotateOnEachCloseAndEachUnloadedShow) {
  sdk.setFullScreenCap(0);  // adverts one after the other
  MobAdsNetwork* service = startedService();
  EXPECT_EQ(service->interstitialCounter, 0);
  for (int i = 0; i < 3; ++i) {  // shown and closed: the next unit loads (the last one, i0, fails)
    // Set before the third close, because that close is what triggers the next request.
    if (i == 2) sdk.setLoadOutcome(AdFormat::Interstitial, "No fill");
    service->ShowInterstitial();
    ASSERT_TRUE(sdk.isInterstitialShowing());
    sdk.closeInterstitial();
    run(0.5f);
  }
  for (int i = 0; i < 2; ++i) {  // nothing loaded: nothing shows, and the next unit is asked for instead
    service->ShowInterstitial();
    EXPECT_FALSE(sdk.isInterstitialShowing());
    run(0.5f);
  }
  EXPECT_EQ(loadedUnits(AdFormat::Interstitial), (std::vector<std::string>{"i0", "i1", "i2", "i0", "i1", "i2"}));
  EXPECT_TRUE(eng::Log::contains("HandleInterstitialFailedToLoad event received with message: No fill"));
}

// An empty unit list must neither be indexed nor hold up the rest of the start.
TEST_F(AdServiceTest, NoInterstitialUnitsLoadNoInterstitial) {
  MobAdsNetwork* service = startedService({});
  service->ShowInterstitial();
  run(0.5f);
  EXPECT_TRUE(loadedUnits(AdFormat::Interstitial).empty());
  EXPECT_TRUE(service->initialized);
}

TEST_F(AdServiceTest, AnInterstitialStopsTheGameWhileItIsUp) {
  MobAdsNetwork* service = startedService();
  service->ShowInterstitial();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
  // Frames keep running while the time scale is 0, since the helper counts real frames and not
  // game time.
  run(0.1f);
  sdk.closeInterstitial();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
  run(0.1f);
  EXPECT_TRUE(eng::Log::contains("HandleInterstitialClosed event received"));
}

TEST_F(AdServiceTest, ShowBannerBeforeStartOnlyRecordsTheWishAndTheStartRequestsTheBanner) {
  MobAdsNetwork* service = makeService();
  service->ShowBanner();
  EXPECT_EQ(service->statusOfBanner, vet::BannerStatus::Show);
  EXPECT_TRUE(loadedUnits(AdFormat::Banner).empty());
  service->InitializeAds();
  run(0.5f);
  EXPECT_EQ(loadedUnits(AdFormat::Banner).size(), 1u);
  EXPECT_TRUE(sdk.isBannerVisible());
  EXPECT_EQ(sdk.bannerPosition(), eng::BannerPosition::Top);
  EXPECT_EQ(MobAdsNetwork::bannerView->size(), eng::BannerSize::Smart);
}

TEST_F(AdServiceTest, HideThenShowOnALoadedBannerNeedsNoNewRequest) {
  MobAdsNetwork* service = startedService();
  service->HideBanner();
  EXPECT_FALSE(sdk.isBannerVisible());
  // The flag goes false on hiding although the loaded view remains, so it can't be read as meaning
  // that no banner exists. The single request counted below is the one from the start.
  EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
  service->ShowBanner();
  EXPECT_TRUE(sdk.isBannerVisible());
  run(0.5f);
  EXPECT_EQ(loadedUnits(AdFormat::Banner).size(), 1u);
}

TEST_F(AdServiceTest, ABannerThatLoadsAfterAnActivityAskedToHideItStaysHidden) {
  MobAdsNetwork* service = makeService();
  service->InitializeAds();
  // 9 frames fall between the end of initialising at about 0.1 s and the banner's arrival at about
  // 0.3 s, which is the gap this test needs.
  run(0.15f);  // started; the banner is still loading
  ASSERT_TRUE(service->initialized);
  ASSERT_FALSE(MobAdsNetwork::bannerView->isLoaded());
  service->HideBanner();
  run(0.5f);
  EXPECT_TRUE(MobAdsNetwork::bannerView->isLoaded());
  EXPECT_FALSE(sdk.isBannerVisible());
  EXPECT_TRUE(eng::Log::contains("HandleAdLoaded event received"));
}

// No scene script hides the banner: the scenes are built empty here.
TEST_F(AdServiceTest, EveryActivitySceneAndRoomHidesTheBannerInTheFrameItStarts) {
  engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
  MobAdsNetwork* service = startedService();
  std::vector<std::pair<std::string, bool>> cases = {  // scene, hides the banner
      {"WorldHouse", true}, {"Kitchen", true},      {"Garden", true},         {"PartyRoom", true},
      {"MainMenu", false},  {"SelectionScene", false}, {"LoadingMenu", false}, {"FirstMainMenu", false}};
  const vet::ActivityCatalogue& catalogue = vet::ActivityCatalogue::Get();
  ASSERT_GT(catalogue.count(), 0);
  // Rows are taken from the catalogue itself, so a newly added activity is covered without
  // touching this test.
  for (int code = 0; code < catalogue.count(); ++code) cases.emplace_back(catalogue.row(code)->scene, true);
  std::vector<std::string> list;
  for (const auto& c : cases) list.push_back(c.first);
  // The engine was configured not to load its scene list, so the names are supplied by hand.
  engine.scenes().setSceneList(list);
  for (const auto& [scene, hides] : cases) {
    SCOPED_TRACE(scene);
    // Shown afresh on each pass, because the previous scene may have hidden it and the check would
    // then prove nothing.
    service->ShowBanner();
    ASSERT_TRUE(sdk.isBannerVisible());
    engine.scenes().load(scene);
    engine.frame();  // the change, at the end of this frame: the frame still shows the banner
    ASSERT_NE(engine.scenes().active(), nullptr);
    ASSERT_EQ(engine.scenes().active()->name(), scene);
    EXPECT_TRUE(sdk.isBannerVisible());
    engine.frame();  // the scene's first frame: its components start
    EXPECT_EQ(sdk.isBannerVisible(), !hides);
    EXPECT_EQ(service->statusOfBanner, hides ? vet::BannerStatus::Hide : vet::BannerStatus::Show);
  }
}

TEST_F(AdServiceTest, RequestsCarryTheKeywordAndAskForNonPersonalisedAdvertsWithoutConsent) {
  struct Case {
    int consentSet, privacy;
    bool nonPersonalised;
  };
  // "ConsentSet" is written each time the menu opens, so personalised adverts also need the accepted panel.
  const Case cases[] = {{0, 0, true}, {1, 0, true}, {0, 1, true}, {2, 1, true}, {1, 1, false}};
  // The npa extra is dropped for one pair alone, 1 and 1; a ConsentSet of 2 with Privacy 1 still
  // carries it.
  for (const Case& c : cases) {
    SCOPED_TRACE("ConsentSet " + std::to_string(c.consentSet) + ", Privacy " + std::to_string(c.privacy));
    engine.settings().set("ConsentSet", c.consentSet);
    engine.settings().set("Privacy", c.privacy);
    eng::AdRequest request = MobAdsNetwork::CreateAdRequest();
    EXPECT_EQ(request.keywords(), std::vector<std::string>{"game"});
    if (c.nonPersonalised) EXPECT_EQ(request.extras(), (std::map<std::string, std::string>{{"npa", "1"}}));
    else EXPECT_TRUE(request.extras().empty());
  }
  // The settings still hold the last case, 1 and 1, so the three loads made by a real start are
  // expected without extras.
  startedService();
  ASSERT_EQ(sdk.loads().size(), 3u);  // interstitial, banner, rewarded: every load uses the rule
  for (auto& load : sdk.loads()) EXPECT_TRUE(load.request.extras().empty());
}

// Timeline: the retry at 5 s finds no network and sets up another for 10 s. The network returns at
// 5.1 s, yet nothing starts by 9.8 s, as reconnecting does not shorten the wait; by 10.1 s the SDK
// has been called once.
TEST_F(AdServiceTest, OfflineTheStartIsRetriedEveryFiveRealSecondsEvenWhileTheGameIsStopped) {
  device.setNetworkOverride(false);
  MobAdsNetwork* service = makeService();
  eng::Time::setTimeScale(0);  // a pop-up has stopped the game
  service->InitializeAds();
  service->InitializeAds();  // a retry is already pending: no second one
  run(4.9f);
  EXPECT_TRUE(service->initializedCalled);
  run(0.2f);  // the first retry: still offline, so another one is set up
  EXPECT_EQ(sdk.initializeCalls(), 0);
  EXPECT_TRUE(service->initializedCalled);
  device.setNetworkOverride(true);
  run(4.7f);
  EXPECT_EQ(sdk.initializeCalls(), 0);
  run(0.3f);
  EXPECT_EQ(sdk.initializeCalls(), 1);
  run(0.2f);
  EXPECT_TRUE(service->initialized);
  // The flag marks a start that is pending or under way, and it is cleared once the service is
  // initialised.
  EXPECT_FALSE(service->initializedCalled);
}

// The second call arrives before a frame has run, so it must be ignored on the strength of the
// first call alone; a repeat would show up as doubled requests.
TEST_F(AdServiceTest, AskingToStartAgainWhileStartingStartsTheSdkOnce) {
  MobAdsNetwork* service = makeService();
  service->InitializeAds();
  service->InitializeAds();  // the menu asks twice when consent was given earlier
  run(0.5f);
  EXPECT_EQ(sdk.initializeCalls(), 1);
  EXPECT_EQ(loadedUnits(AdFormat::Banner).size(), 1u);
  EXPECT_EQ(loadedUnits(AdFormat::Interstitial).size(), 1u);
}

TEST_F(AdServiceTest, ARewardedAdvertRewardsOnlyTheCallerThatShowedIt) {
  MobAdsNetwork* service = startedService();
  int success = 0, fail = 0;
  service->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  ASSERT_TRUE(sdk.isRewardedShowing());
  sdk.closeRewarded();
  run(0.5f);  // reward, close, and a fresh advert loads
  EXPECT_EQ(success, 1);
  EXPECT_TRUE(eng::Log::contains("RewardedAdClosed event received"));
  ASSERT_TRUE(MobAdsNetwork::rewardedAd->isLoaded());

  service->ShowRewardedAd();  // a plain show: the earlier caller's reaction must not run again
  sdk.closeRewarded();
  run(0.5f);
  EXPECT_EQ(success, 1);

  // Failure is arranged before the plain show, so that no advert is ready when the next caller
  // asks.
  sdk.setLoadOutcome(AdFormat::Rewarded, "No fill");
  service->ShowRewardedAd();
  run(0.5f);
  eng::Log::clear();
  service->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(fail, 1) << "not loaded: the caller hears at once";
  EXPECT_TRUE(eng::Log::contains("Rewarded ad is not ready yet"));
  sdk.setLoadOutcome(AdFormat::Rewarded, "");
  run(0.5f);
  // The sum is one success from the first show and one failure from the refused one.
  EXPECT_EQ(success + fail, 2) << "the advert that loads afterwards answers no one";
}

TEST_F(AdServiceTest, RateUsOpensTheStorePageOfAValidPackageNameOnlyPastTheGrownUpGate) {
  MobAdsNetwork* service = makeService();
  service->RateUs();
  eng::LinkGate& gate = engine.platform().linkGate();
  ASSERT_TRUE(gate.isShowing());
  EXPECT_FALSE(eng::Log::contains("open address:"));
  eng::OverlayRect r = eng::LinkGate::answerRect(gate.rightSlot(), 1280, 720);
  // Pressing the centre of the answer is not enough; the gate must then be updated for the full
  // hold time before the address opens.
  gate.press({r.x + r.w / 2, r.y + r.h / 2}, 1280, 720);
  gate.update(eng::LinkGate::kHoldSeconds);
  EXPECT_TRUE(eng::Log::contains("open address: market://details?id=com.kidsvet.animalcare"));
  // Emptied so that the address opened above can't hide a wrong opening below. A name with extra
  // query text and an empty one must both be turned down before the gate appears.
  eng::Log::clear();
  service->PackageName = "com.kidsvet.animalcare&referrer=x";
  service->RateUs();
  service->PackageName = "";
  service->RateUs();
  EXPECT_FALSE(gate.isShowing());
  EXPECT_FALSE(eng::Log::contains("open address:"));
}

TEST_F(AdServiceTest, AnEmptyPackageNameIsReportedWhenTheServiceStarts) {
  // The name is cleared before the first frame, which is when the service checks it.
  makeService()->PackageName = "";
  engine.frame();
  EXPECT_TRUE(eng::Log::contains("Enter a valid package name in inspector view!"));
}

// The component keeps its started flag and its advert in statics, which would carry over from one
// test to the next unless reset.
class RewardedVideoTest : public AdServiceTest {
 protected:
  RewardedVideoTest() {
    vet::RewardedVideo::started = false;
    vet::RewardedVideo::rewardedAd.reset();
  }
  // This runs before the base fixture's members are destroyed, so the static advert is released
  // while the engine and its SDK still exist.
  ~RewardedVideoTest() override { vet::RewardedVideo::rewardedAd.reset(); }
};

TEST_F(RewardedVideoTest, TheFirstToStartLoadsTheTestUnitOnceAndAnyOneShowsIt) {
  auto* first = engine.scenes().persistent().createObject("A")->addComponent<vet::RewardedVideo>();
  auto* second = engine.scenes().persistent().createObject("B")->addComponent<vet::RewardedVideo>();
  second->activeScene = vet::ActiveScene::Selection;
  // Nothing is requested by 0.9 s, and by 1.3 s there is exactly one request although two
  // components are alive.
  run(0.9f);
  EXPECT_TRUE(sdk.loads().empty());
  run(0.4f);
  EXPECT_EQ(loadedUnits(AdFormat::Rewarded), std::vector<std::string>{"test/rewarded"});
  eng::destroy(&first->gameObject());  // the loader's scene goes; its advert stays usable
  // The frame lets the destruction take effect before the second component shows the shared
  // advert.
  engine.frame();
  second->ShowRewardedAd();
  sdk.closeRewarded();
  run(0.1f);
  EXPECT_TRUE(eng::Log::contains("onSuccess: SS"));
  EXPECT_TRUE(eng::Log::contains("RewardedAdClosed event received"));
}

}  // namespace
