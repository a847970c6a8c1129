// Sections: lifecycle; start-up; handler bookkeeping; banner; interstitials; rewarded adverts; store.
#include "game/ads/MobAdsNetwork.h"

#include <algorithm>
#include <array>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/foundation/ActivityCatalogue.h"

namespace vet {
namespace {

constexpr float kRetrySeconds = 5.0f;  // real time between start attempts while offline
// The rooms of the pretend-play house, which hide the banner as the activity scenes do.
constexpr std::array<std::string_view, 4> kRoomsWithoutBanner = {"WorldHouse", "Kitchen", "Garden", "PartyRoom"};

eng::Platform& platform() { return eng::system<eng::Platform>(); }
eng::AdsSdk& ads() { return platform().ads(); }
bool online() { return platform().device().isNetworkReachable(); }

}  // namespace

// The adverts are static, so there is one of each kind for the whole class, whichever instance
// made them. onDestroy() therefore has to destroy them itself.
std::shared_ptr<eng::BannerView> MobAdsNetwork::bannerView;
std::shared_ptr<eng::InterstitialAd> MobAdsNetwork::interstitial;
std::shared_ptr<eng::RewardedAd> MobAdsNetwork::rewardedAd;
// Follows whether the banner is meant to be on screen, not whether it exists: HideBanner() clears
// it and keeps bannerView, and ShowBanner() reads that pair as "hidden, can be shown again".
bool MobAdsNetwork::isBannerCreated = false;
// Restores the starting values of the statics defined above; a new static member needs a line here
// too.
ENG_LAUNCH_STATE(MobAdsNetwork) {
  MobAdsNetwork::bannerView.reset();
  MobAdsNetwork::interstitial.reset();
  MobAdsNetwork::rewardedAd.reset();
  MobAdsNetwork::isBannerCreated = false;
}

MobAdsNetwork::MobAdsNetwork() {
  // Without a running Platform the unit ids keep their declared values; the platform() calls below
  // need one.
  if (!eng::Running<eng::Platform>::get()) return;
  const eng::PlatformConfig& config = platform().config();
  BannerID = config.bannerUnit;
  RewardedVideoId = config.rewardedUnit;
  InterstitialIds = config.interstitialUnits;
}

// ---- lifecycle

void MobAdsNetwork::onCreate() {
  // A second instance removes its whole object before it publishes or subscribes anything. The
  // isInstance() test in onDestroy() then keeps it from destroying the adverts of the first.
  if (instance) {
    eng::destroy(&gameObject());
    return;
  }
  publish();
  // Only a root can be kept; keeping the root above it would keep unrelated objects too.
  if (gameObject().parent()) gameObject().setParent(nullptr);
  eng::system<eng::SceneManager>().keepAcrossLoads(gameObject());
  eng::system<eng::SceneManager>().sceneStarted.subscribe(this, &MobAdsNetwork::SceneStarted);
}

void MobAdsNetwork::onStart() {
  // Nothing is started here, only logged; the SDK waits for a call to InitializeAds().
  if (!isInstance() || initialized) return;
  if (PackageName.empty()) eng::Log::error("Enter a valid package name in inspector view!");
  else eng::Log::info("Package Name IS :" + PackageName);
}

void MobAdsNetwork::onDestroy() {
  if (!isInstance()) return;
  // Asked for through Running because the scene manager may already be gone when this object is
  // destroyed.
  if (auto* scenes = eng::Running<eng::SceneManager>::get())
    scenes->sceneStarted.unsubscribe(this, &MobAdsNetwork::SceneStarted);
  // The adverts are class-wide; they must not outlive the service whose handlers they call.
  destroyBanner();
  destroyInterstitial();
  destroyRewarded();
  isBannerCreated = false;
  // Cleared last, after which a later instance can publish itself in onCreate().
  instance.reset();
}

// ---- start-up

void MobAdsNetwork::InitializeAds() {
  // A second call while the SDK is still starting would start it twice and load every advert twice.
  if (initialized || initializing_) return;
  // initializing_ is still false on this path, so the delayed retry gets past the guard above.
  if (!online()) {
    startSequence(InitializeWithTimeDelay());
    return;
  }
  // Set before initialize(): if the SDK answered during that call, setting it afterwards would
  // undo the reset in OnInitializationComplete() and block each later start.
  initializing_ = true;
  // The answer may come after this object is destroyed; the handle then gives nullptr and the
  // answer is dropped.
  eng::Handle<MobAdsNetwork> self(this);
  ads().initialize([self](const std::string& error) {
    if (MobAdsNetwork* service = self.get()) service->OnInitializationComplete(error);
  });
  ads().setPauseWhileFullScreen(true);
}

void MobAdsNetwork::OnInitializationComplete(const std::string& error) {
  // Cleared on failure as well, or the retry would stop at the guard in InitializeAds().
  initializing_ = false;
  if (!error.empty()) {
    // Treated like a missing network: try again a little later.
    eng::Log::warning("ads SDK failed to start: " + error);
    startSequence(InitializeWithTimeDelay());
    return;
  }
  initialized = true;
  // Index 0 is the first unit. With an empty list it is out of range and ends in the warning of
  // the rotating overload.
  if (intersitialUsed) LoadInterstitial(0);
  if (bannerUsed) RequestBanner();
  if (rewardedAdUsed) CreateAndLoadRewardedAd();
  // The rotation adds one before it loads, so starting from 0 the next advert is unit 1: three
  // units are used in the order 0, 1, 2, 0.
  interstitialCounter = 0;
}

eng::Sequence MobAdsNetwork::InitializeWithTimeDelay() {
  // One retry waits at a time; further InitializeAds() calls while offline end here instead of
  // adding timers.
  if (initializedCalled) co_return;
  initializedCalled = true;
  co_await eng::WaitRealSeconds{kRetrySeconds};  // real time: the retry runs on while the game is paused
  // Cleared before the call below, because while still offline that call starts this sequence
  // again, and a flag left set would end the retries.
  initializedCalled = false;
  InitializeAds();
}

eng::AdRequest MobAdsNetwork::CreateAdRequest() {
  eng::AdRequest request;
  request.addKeyword("game");
  // "ConsentSet" alone is written whenever the menu opens, before anyone has accepted anything; personalised
  // adverts also need the accepted privacy panel ("Privacy").
  eng::Settings& settings = eng::system<eng::Settings>();
  // Both settings must be 1. With ConsentSet 1 and Privacy 0 the request still carries npa=1,
  // which asks for non-personalised adverts. They are read for each request, so a change takes
  // effect with the next advert loaded, not with one already loaded.
  bool consented = settings.get("ConsentSet") == 1 && settings.get("Privacy") == 1;
  if (!consented) request.addExtra("npa", "1");
  return request;
}

// ---- handler bookkeeping

template <class Ad, class Owner, class... A>
void MobAdsNetwork::attach(const std::shared_ptr<Ad>& advert, eng::Event<A...> Owner::*event,
                           void (MobAdsNetwork::*handler)(A...), Detachers& detachers) {
  // Ad and Owner are separate template parameters because an event may be declared in a base
  // class: FullScreenAd::loaded is attached to an InterstitialAd. The subscription holds only a
  // handle to the service, so an event that arrives after the service is gone does nothing.
  eng::Handle<MobAdsNetwork> self(this);
  auto id = ((*advert).*event).subscribe([self, handler](A... args) {
    if (MobAdsNetwork* service = self.get()) (service->*handler)(args...);
  });
  // The undo step is kept in the service, and a shared pointer there would keep a replaced advert
  // alive. Once the advert is gone there is nothing left to unsubscribe.
  std::weak_ptr<Ad> weak = advert;
  detachers.push_back([weak, event, id] {
    if (auto a = weak.lock()) ((*a).*event).unsubscribe(id);
  });
}

// Emptying the list makes a second call harmless, which matters because the close and failure
// handlers detach before the destroy functions do so again.
void MobAdsNetwork::detach(Detachers& detachers) {
  for (auto& undo : detachers) undo();
  detachers.clear();
}

// The handlers come off before destroy(), so an event raised while the banner is taken down does
// not reach this service. The interstitial and rewarded versions keep the same order.
void MobAdsNetwork::destroyBanner() {
  detach(bannerHandlers_);
  if (bannerView) bannerView->destroy();
  bannerView.reset();
}

void MobAdsNetwork::destroyInterstitial() {
  detach(interstitialHandlers_);
  if (interstitial) interstitial->destroy();
  interstitial.reset();
}

void MobAdsNetwork::destroyRewarded() {
  detach(rewardedHandlers_);
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd.reset();
}

// ---- banner

void MobAdsNetwork::RequestBanner() {
  destroyBanner();
  bannerView = ads().createBanner(BannerID, eng::BannerSize::Smart, eng::BannerPosition::Top);
  attach(bannerView, &eng::BannerView::loaded, &MobAdsNetwork::HandleAdLoaded, bannerHandlers_);
  attach(bannerView, &eng::BannerView::failedToLoad, &MobAdsNetwork::HandleAdFailedToLoad, bannerHandlers_);
  attach(bannerView, &eng::BannerView::opening, &MobAdsNetwork::HandleAdOpened, bannerHandlers_);
  attach(bannerView, &eng::BannerView::closed, &MobAdsNetwork::HandleAdClosed, bannerHandlers_);
  bannerView->loadAd(CreateAdRequest());
  // Set before the banner has loaded, so that a HideBanner() during loading gets past its own
  // test.
  isBannerCreated = true;
}

void MobAdsNetwork::ShowBanner() {
  // Recorded even before the SDK has started: the banner requested at start-up looks at it in
  // HandleAdLoaded(). HideBanner() does the same.
  statusOfBanner = BannerStatus::Show;
  if (!initialized) return;
  // With no banner one is requested, and it shows itself once loaded. A hidden one is shown again
  // without a new request, and one already on screen is left alone.
  if (!bannerView) {
    RequestBanner();
  } else if (!isBannerCreated) {
    isBannerCreated = true;
    bannerView->show();
  }
}

void MobAdsNetwork::HideBanner() {
  statusOfBanner = BannerStatus::Hide;
  if (initialized && isBannerCreated && bannerView) {
    isBannerCreated = false;
    // Only hidden, not destroyed, so the next ShowBanner() needs no load.
    bannerView->hide();
  }
}

bool MobAdsNetwork::HidesBannerIn(std::string_view scene) {
  return ActivityCatalogue::Get().hasScene(scene) ||
         std::find(kRoomsWithoutBanner.begin(), kRoomsWithoutBanner.end(), scene) != kRoomsWithoutBanner.end();
}

// This only ever hides. Going from "Kitchen" to a scene that allows the banner does not bring it
// back; that takes a ShowBanner() call.
void MobAdsNetwork::SceneStarted(const std::string& scene) {
  if (HidesBannerIn(scene)) HideBanner();
}

void MobAdsNetwork::HandleAdLoaded() {
  eng::Log::info("HandleAdLoaded event received");
  if (!bannerView) return;
  // A screen may have asked for the banner to go while it was loading.
  if (statusOfBanner == BannerStatus::Hide) {
    bannerView->hide();
    isBannerCreated = false;
  } else {
    bannerView->show();
    isBannerCreated = true;
  }
}

void MobAdsNetwork::HandleAdFailedToLoad(const std::string& message) {
  eng::Log::info("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::HandleAdOpened() { eng::Log::info("HandleAdOpened event received"); }
void MobAdsNetwork::HandleAdClosed() { eng::Log::info("HandleAdClosed event received"); }

// ---- interstitials

void MobAdsNetwork::LoadInterstitial(int id) {
  // An index out of range is passed to the rotation, which calls back with a valid one, so the two
  // overloads call each other at most once round.
  if (id < 0 || id >= static_cast<int>(InterstitialIds.size())) {
    LoadInterstitial();
    return;
  }
  // The earlier advert is dropped even if it was loaded and never shown, as only one is held.
  destroyInterstitial();
  interstitial = ads().createInterstitial(InterstitialIds[static_cast<std::size_t>(id)]);
  attach(interstitial, &eng::FullScreenAd::loaded, &MobAdsNetwork::HandleInterstitialLoaded, interstitialHandlers_);
  attach(interstitial, &eng::FullScreenAd::failedToLoad, &MobAdsNetwork::HandleInterstitialFailedToLoad,
         interstitialHandlers_);
  attach(interstitial, &eng::FullScreenAd::opening, &MobAdsNetwork::HandleInterstitialOpened, interstitialHandlers_);
  attach(interstitial, &eng::FullScreenAd::closed, &MobAdsNetwork::HandleInterstitialClosed, interstitialHandlers_);
  interstitial->loadAd(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
  // With no units there is nothing to rotate over (and the fallback above would never end).
  if (InterstitialIds.empty()) {
    eng::Log::warning("MobAdsNetwork: no interstitial ad units; no interstitial is loaded");
    return;
  }
  ++interstitialCounter;
  // Wraps past the last unit: with three units, 2 becomes 3 and then 0. With a single unit this
  // gives 0 each time.
  if (interstitialCounter < 0 || interstitialCounter >= static_cast<int>(InterstitialIds.size()))
    interstitialCounter = 0;
  LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::ShowInterstitial() {
  if (interstitial && interstitial->isLoaded()) {
    interstitial->show();
    return;
  }
  // Nothing is shown on this call; the load is for a later one. It moves on to the next unit, so a
  // unit that had no advert is not asked twice running, unless it is the only one.
  if (online() && initialized) LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLoaded() { eng::Log::info("HandleInterstitialLoaded event received"); }

void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
  eng::Log::info("HandleInterstitialFailedToLoad event received with message: " + message);
  // No new load is started here, so failures cannot chain; the next ShowInterstitial() asks again.
  detach(interstitialHandlers_);
}

void MobAdsNetwork::HandleInterstitialOpened() { eng::Log::info("HandleInterstitialOpened event received"); }

void MobAdsNetwork::HandleInterstitialClosed() {
  eng::Log::info("HandleInterstitialClosed event received");
  detach(interstitialHandlers_);
  // Loaded straight after closing, so that an advert can be ready by the next ShowInterstitial().
  LoadInterstitial();
}

// ---- rewarded adverts

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  destroyRewarded();
  rewardedAd = ads().createRewarded(RewardedVideoId);
  attach(rewardedAd, &eng::FullScreenAd::loaded, &MobAdsNetwork::HandleRewardedAdLoaded, rewardedHandlers_);
  attach(rewardedAd, &eng::FullScreenAd::opening, &MobAdsNetwork::HandleRewardedAdOpening, rewardedHandlers_);
  attach(rewardedAd, &eng::FullScreenAd::failedToShow, &MobAdsNetwork::HandleRewardedAdFailedToShow,
         rewardedHandlers_);
  attach(rewardedAd, &eng::RewardedAd::earnedReward, &MobAdsNetwork::HandleUserEarnedReward, rewardedHandlers_);
  attach(rewardedAd, &eng::FullScreenAd::closed, &MobAdsNetwork::HandleRewardedAdClosed, rewardedHandlers_);
  rewardedAd->loadAd(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd() {
  // A plain show has no caller waiting: reactions stored by an earlier caller must not fire for it.
  clearRewardCallbacks();
  if (rewardedAd && rewardedAd->isLoaded()) rewardedAd->show();
  else eng::Log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  // Both reactions are stored before show(), because the events it leads to take them from these
  // fields.
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (rewardedAd && rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  // Noted before the load below, which may put a new advert in rewardedAd.
  bool existedUnloaded = rewardedAd != nullptr;
  if (online() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
  // Taken out and the fields cleared before the call: if the reaction asks for another advert, the
  // pair it stores is not wiped afterwards.
  std::function<void()> fail = std::move(failAction);
  clearRewardCallbacks();  // answered: the advert loading now must not reward this caller later
  if (fail) fail();
  if (existedUnloaded) eng::Log::info("Rewarded ad is not ready yet");
}

void MobAdsNetwork::clearRewardCallbacks() {
  successAction = nullptr;
  failAction = nullptr;
}

void MobAdsNetwork::HandleRewardedAdLoaded() { eng::Log::info("RewardedAdLoaded event received"); }
void MobAdsNetwork::HandleRewardedAdOpening() { eng::Log::info("RewardedAdOpening event received"); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
  detach(rewardedHandlers_);
  // The same order as in ShowRewardedAd(): the fields are empty before the caller's code runs.
  std::function<void()> fail = std::move(failAction);
  clearRewardCallbacks();
  if (fail) fail();
  CreateAndLoadRewardedAd();
  eng::Log::info("RewardedAdFailedToShow event received with message: " + message);
}

void MobAdsNetwork::HandleUserEarnedReward(const eng::AdReward&) {
  std::function<void()> success = std::move(successAction);
  // A moved-from std::function has no specified content, so it is emptied explicitly; a repeated
  // reward event then finds nothing to call. The reward's own content is not used, and failAction
  // waits for the close to clear it.
  successAction = nullptr;
  if (success) success();
}

void MobAdsNetwork::HandleRewardedAdClosed() {
  detach(rewardedHandlers_);
  // The reward event has to come before the close, since no success reaction is left after this.
  // Closing without a reward calls neither reaction.
  clearRewardCallbacks();
  CreateAndLoadRewardedAd();
  eng::Log::info("RewardedAdClosed event received");
}

// ---- store

void MobAdsNetwork::RateUs() {
  // An empty link is the sign that PackageName cannot be used; the warning quotes at most 100
  // characters of it.
  std::string link = platform().config().storeLink(PackageName);
  if (link.empty()) {
    eng::Log::warning("RateUs: \"" + PackageName.substr(0, 100) + "\" is not an application identifier; nothing opened");
    return;
  }
  platform().openLink(link);
}

// The names are plain strings that do not follow a renamed member. "intersitialUsed" and
// "rewardedInterstitiaUsed" are spelled as the members are, and whatever looks them up must use
// the same spelling.
ENG_COMPONENT(MobAdsNetwork) {
  t.field("BannerID", &MobAdsNetwork::BannerID);
  t.field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
  t.field("InterstitialIds", &MobAdsNetwork::InterstitialIds);
  t.field("PackageName", &MobAdsNetwork::PackageName);
  t.field("bannerUsed", &MobAdsNetwork::bannerUsed);
  t.field("intersitialUsed", &MobAdsNetwork::intersitialUsed);
  t.field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
  t.field("rewardedInterstitiaUsed", &MobAdsNetwork::rewardedInterstitiaUsed);
  t.field("statusOfBanner", &MobAdsNetwork::statusOfBanner);
  t.op("InitializeAds", &MobAdsNetwork::InitializeAds);
  t.op("RequestBanner", &MobAdsNetwork::RequestBanner);
  t.op("ShowBanner", &MobAdsNetwork::ShowBanner);
  t.op("HideBanner", &MobAdsNetwork::HideBanner);
  // The cast picks the overload without arguments, since the bare name would be ambiguous;
  // ShowRewardedAd below needs the same.
  t.op("LoadInterstitial", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial));
  t.op("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
  t.op("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd);
  t.op("ShowRewardedAd", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::ShowRewardedAd));
  t.op("RateUs", &MobAdsNetwork::RateUs);
}

}  // namespace vet
