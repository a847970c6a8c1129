/*
 * Shows a loading screen with ads on the way to the scene named in the static sceneName. onStart
 * counts the visit, prepares the target and picks the picture; then FillBarFilling and
 * ComplateLoading chain two tweens, the end of each starting the next step.
 */
#include "game/shell/LoadingMenuScene.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/ads/MobAdsNetwork.h"

namespace vet {

int LoadingMenuScene::AdsCounter = 0;
ENG_LAUNCH_STATE(LoadingMenuScene) { LoadingMenuScene::AdsCounter = 0; }

ENG_COMPONENT(LoadingMenuScene) {
  t.leavesScene();
  t.field("fillBar", &LoadingMenuScene::fillBar);
  t.field("Loading", &LoadingMenuScene::Loading);
  t.field("LoadingAdd", &LoadingMenuScene::LoadingAdd);
  t.field("LoadingNext", &LoadingMenuScene::LoadingNext);
}

void LoadingMenuScene::onStart() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
  // Counted before the picture and the interstitial are chosen, so both see the same parity: visit
  // 1 is odd and asks for no interstitial, visit 2 is even and does.
  ++AdsCounter;
  eng::system<eng::SceneManager>().prepare(sceneName);
  showLoadingPicture();
  FillBarFilling();
}

void LoadingMenuScene::showLoadingPicture() {
  eng::Image* picture = Loading ? Loading->getComponent<eng::Image>() : nullptr;
  if (!picture) return;
  if (!eng::system<eng::Platform>().device().isNetworkReachable()) picture->sprite = LoadingNext;
  else if (AdsCounter % 2 == 0) picture->sprite = LoadingAdd;
}

eng::TweenRef LoadingMenuScene::fillTo(float to) {
  if (fillBar) return eng::Tween::fill(*fillBar, to, 2).ease(eng::Ease::Linear);
  return eng::Tween::value(*this, 0, 1, 2, [](float) {}).ease(eng::Ease::Linear);
}

void LoadingMenuScene::FillBarFilling() {
  if (fillBar) fillBar->fillAmount = 0;
  else eng::Log::warning("LoadingMenu: the scene has no fill bar; going on to \"" + sceneName + "\" all the same");
  // The callback holds a handle and tests it, in case this component is gone when the tween ends.
  fillTo(0.5f).onComplete([self = eng::Handle<LoadingMenuScene>(this)] {
    if (!self) return;
    if (AdsCounter % 2 == 0)
      if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
    self->ComplateLoading();
  });
}

void LoadingMenuScene::ComplateLoading() {
  // sceneName is static, so this callback needs no component and reads the name only when the bar
  // is full.
  fillTo(1).onComplete([] {
    eng::system<eng::SceneManager>().load(sceneName);
  });
}

}  // namespace vet
