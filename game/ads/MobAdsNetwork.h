#pragma once
// MobAdsNetwork: the game's one front to the ads SDK. It lives from the first scene that holds it to the end
// of the run (kept across scene loads); the first one created publishes itself in `instance` and any later
// one destroys its object. It starts the SDK when the main menu asks, keeps one banner at the top of the
// screen shown or hidden as the screens ask, rotates interstitials over `InterstitialIds` and offers rewarded
// adverts. Without network the start is retried every 5 s of real time. The banner hides by itself as each
// scene starts in which the child plays (HidesBannerIn), in the frame of the scene's own onStart calls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "game/foundation/Published.h"

namespace vet {

enum class BannerStatus { Show = 0, Hide = 1 };

class MobAdsNetwork : public eng::Component, public Published<MobAdsNetwork> {
 public:
  // The ad units default to the build's units from content/platform.json.
  MobAdsNetwork();

  // ---- configured
  std::string BannerID;
  std::string RewardedVideoId;
  std::vector<std::string> InterstitialIds;
  std::string PackageName;  // the application identifier RateUs opens in the store
  bool bannerUsed = true;
  bool intersitialUsed = true;
  bool rewardedAdUsed = true;
  bool rewardedInterstitiaUsed = true;  // kept for scene files; nothing reads it

  // ---- state
  int interstitialCounter = -1;  // the interstitial unit in use; 0 once initialised
  BannerStatus statusOfBanner = BannerStatus::Show;  // the banner state last asked for
  bool initialized = false;
  bool initializedCalled = false;  // a delayed start is pending
  std::function<void()> successAction;
  std::function<void()> failAction;

  static std::shared_ptr<eng::BannerView> bannerView;
  static std::shared_ptr<eng::InterstitialAd> interstitial;
  static std::shared_ptr<eng::RewardedAd> rewardedAd;
  static bool isBannerCreated;  // the banner is marked shown

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  // ---- operations
  void InitializeAds();
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void LoadInterstitial(int id);
  void LoadInterstitial();
  void ShowInterstitial();
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  void RateUs();

  // Whether the banner hides as scene `scene` starts: an activity scene of the catalogue, or a room of the
  // pretend-play house.
  static bool HidesBannerIn(std::string_view scene);

  // Keyword "game"; personalised adverts only with consent (see the .cpp), else the extra "npa" = "1".
  static eng::AdRequest CreateAdRequest();

  // ---- SDK event handlers
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const eng::AdReward& reward);
  void HandleRewardedAdClosed();

 private:
  using Detachers = std::vector<std::function<void()>>;

  eng::Sequence InitializeWithTimeDelay();
  void OnInitializationComplete(const std::string& error);
  bool isInstance() const { return instance.get() == this; }
  void SceneStarted(const std::string& scene);

  // Subscribes `handler` to `advert`'s `event` through a handle, so an event can never reach a destroyed
  // service; the undo goes into `detachers`.
  template <class Ad, class Owner, class... A>
  void attach(const std::shared_ptr<Ad>& advert, eng::Event<A...> Owner::*event, void (MobAdsNetwork::*handler)(A...),
              Detachers& detachers);
  static void detach(Detachers& detachers);
  void destroyBanner();
  void destroyInterstitial();
  void destroyRewarded();
  void clearRewardCallbacks();

  bool initializing_ = false;  // the SDK's start is under way
  Detachers bannerHandlers_;
  Detachers interstitialHandlers_;
  Detachers rewardedHandlers_;
};

}  // namespace vet

template <>
struct eng::EnumNames<vet::BannerStatus> {
  static std::vector<std::pair<const char*, vet::BannerStatus>> names() {
    return {{"Show", vet::BannerStatus::Show}, {"Hide", vet::BannerStatus::Hide}};
  }
};
