#pragma once
// AdsSdk: the mobile ads SDK. Everything asynchronous (initialisation, loads, events) completes inside
// Platform::update, on the main thread.
//
// The overlay part (isBannerVisible and after) is what a drawing layer needs: whether a banner is on the
// screen and where, whether a full-screen advert is up, and its close button.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/BannerView.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/RewardedAd.h"

namespace eng {

enum class AdFormat { Banner, Interstitial, Rewarded };

class AdsSdk {
 public:
  // Empty on success, else the SDK's message.
  using InitCallback = std::function<void(const std::string& error)>;

  virtual ~AdsSdk() = default;

  // Starts the SDK; `onComplete` is called once, later, from Platform::update.
  virtual void initialize(InitCallback onComplete) = 0;
  virtual bool isInitialized() const = 0;
  // While a full-screen advert is up the game speed is 0; it goes back to what it was when the advert closes.
  virtual void setPauseWhileFullScreen(bool pause) = 0;

  virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, BannerSize size,
                                                   BannerPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnitId) = 0;

  // Once per frame with real seconds.
  virtual void update(float realDelta) = 0;

  // ---- overlay
  virtual bool isBannerVisible() const = 0;
  virtual BannerPosition bannerPosition() const = 0;
  virtual bool isInterstitialShowing() const = 0;
  virtual bool isRewardedShowing() const = 0;
  // The close button of the full-screen advert that is up (a rewarded one earns its reward first when it was
  // watched to the end); nothing when none is up.
  virtual void closeInterstitial() = 0;
  virtual void closeRewarded() = 0;
};

}  // namespace eng
