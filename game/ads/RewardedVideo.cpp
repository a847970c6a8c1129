/*
 * Loads and shows one rewarded advert shared by the whole class. The first onStart sets `started`,
 * copies the unit id and schedules the load; later ones return at once. ShowRewardedAd can then be
 * called on any instance, because the advert is static. The instance shown from leaves its screen
 * in `shownFrom`, where the reward handler picks it up.
 */
#include "game/ads/RewardedVideo.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/ads/MobAdsNetwork.h"

namespace vet {

bool RewardedVideo::started = false;
std::string RewardedVideo::adUnitId;
std::shared_ptr<eng::RewardedAd> RewardedVideo::rewardedAd;
ActiveScene RewardedVideo::shownFrom = ActiveScene::MainMenu;
ENG_LAUNCH_STATE(RewardedVideo) {
  RewardedVideo::started = false;
  RewardedVideo::adUnitId.clear();
  RewardedVideo::rewardedAd.reset();
  RewardedVideo::shownFrom = ActiveScene::MainMenu;
}

const char* RewardedVideo::sceneCode(ActiveScene scene) {
  switch (scene) {
    case ActiveScene::MainMenu: return "MM";
    case ActiveScene::Selection: return "SS";
    case ActiveScene::Level: return "LS";
    case ActiveScene::Gameplay: return "GP";
  }
  return "?";
}

void RewardedVideo::onStart() {
  if (started) return;
  started = true;
  adUnitId = eng::system<eng::Platform>().config().testRewardedUnit;
  invoke("CreateAndLoadRewardedAd", 1.0f);
}

void RewardedVideo::CreateAndLoadRewardedAd() {
  // A repeated call replaces the advert, so the old one is destroyed before the pointer is
  // overwritten.
  if (rewardedAd) rewardedAd->destroy();
  rewardedAd = eng::system<eng::Platform>().ads().createRewarded(adUnitId);
  // The handlers are subscribed before loadAd, so no event of the load comes too early for them.
  rewardedAd->loaded.subscribe([] { eng::Log::info("RewardedAdLoaded event received"); });
  rewardedAd->opening.subscribe([] { eng::Log::info("RewardedAdOpening event received"); });
  rewardedAd->failedToShow.subscribe([](const std::string& message) {
    eng::Log::info("RewardedAdFailedToShow event received with message: " + message);
  });
  rewardedAd->earnedReward.subscribe(
      [](const eng::AdReward&) { eng::Log::info(std::string("onSuccess: ") + sceneCode(shownFrom)); });
  rewardedAd->closed.subscribe([] { eng::Log::info("RewardedAdClosed event received"); });
  // The same consent rule as the ad service: no personalised adverts without consent.
  rewardedAd->loadAd(MobAdsNetwork::CreateAdRequest());
}

void RewardedVideo::ShowRewardedAd() {
  // The pointer is null until the delayed load has run; after that the advert may still be
  // loading.
  if (!rewardedAd || !rewardedAd->isLoaded()) {
    eng::Log::info("Rewarded ad is not ready yet");
    return;
  }
  // Recorded before show so that the reward handler reads the right screen: from Level it logs
  // "onSuccess: LS".
  shownFrom = activeScene;
  rewardedAd->show();
}

ENG_COMPONENT(RewardedVideo) {
  t.field("activeScene", &RewardedVideo::activeScene);
  t.op("CreateAndLoadRewardedAd", &RewardedVideo::CreateAndLoadRewardedAd);
  t.op("ShowRewardedAd", &RewardedVideo::ShowRewardedAd);
}

}  // namespace vet
