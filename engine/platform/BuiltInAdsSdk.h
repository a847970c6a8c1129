#pragma once
// BuiltInAdsSdk: a stand-in ads SDK for machines without one. It fills adverts without fetching anything:
// initialisation and loads complete after settable delays of real time with settable outcomes, loads fail
// while the network is unreachable, and a full-screen advert stays up until its close button
// (closeInterstitial / closeRewarded) is pressed. Every request is recorded for tests.
//
// Like a network serving children's apps, it caps how often full-screen adverts come: within
// setFullScreenCap seconds (real time) of the last one closing, show() is refused with failedToShow ("Frequency
// cap: ...") and the advert stays loaded for a later show; the log says "ads: full-screen advert held back by
// the frequency cap".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdsSdk.h"

namespace eng {

class BuiltInAdsSdk : public AdsSdk {
 public:
  struct LoadRecord {
    AdFormat format;
    std::string adUnitId;
    AdRequest request;
  };

  // `networkReachable` null: always reachable.
  explicit BuiltInAdsSdk(std::function<bool()> networkReachable = nullptr);
  ~BuiltInAdsSdk() override;

  void initialize(InitCallback onComplete) override;
  bool isInitialized() const override;
  void setPauseWhileFullScreen(bool pause) override;
  std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, BannerSize size,
                                           BannerPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnitId) override;
  void update(float realDelta) override;

  bool isBannerVisible() const override;
  BannerPosition bannerPosition() const override;
  bool isInterstitialShowing() const override;
  bool isRewardedShowing() const override;
  void closeInterstitial() override;
  void closeRewarded() override;

  // ---- stand-in controls; an empty error means success
  void setInitDelay(float seconds);
  void setFullScreenCap(float seconds);
  void setInitOutcome(std::string error);
  void setLoadDelay(AdFormat format, float seconds);
  void setLoadOutcome(AdFormat format, std::string error);
  void setShowOutcome(AdFormat format, std::string error);
  // Whether closing a rewarded advert counts as watched to the end (default true), and what it earns.
  void setRewardOnClose(bool earned);
  void setReward(AdReward reward);
  // The player taps the visible banner: its overlay opens and is closed again.
  void tapBanner();

  bool pauseWhileFullScreen() const;
  // Every loadAd call, oldest first.
  const std::vector<LoadRecord>& loads() const;
  // Initialisation calls so far.
  int initializeCalls() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace eng
