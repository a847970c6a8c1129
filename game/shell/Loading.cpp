/*
 * Runs a timed loading screen that leads to a scene chosen by number. LoadingScene keeps the
 * target in a static, since the component that uses it lives in the scene being opened. There
 * onStart picks the caption and prepares the target, onUpdate fills the bar, and LoadNextScene
 * makes the change.
 */
#include "game/shell/Loading.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/GameManager.h"

namespace vet {

int Loading::SceneToLoad = 0;
int Loading::CounterforDisplayAds = 0;
bool Loading::LoadingAd = false;
bool Loading::AdsDisplayed = false;
ENG_LAUNCH_STATE(Loading) {
  Loading::SceneToLoad = 0;
  Loading::CounterforDisplayAds = 0;
  Loading::LoadingAd = false;
  Loading::AdsDisplayed = false;
}

ENG_COMPONENT(Loading) {
  t.leavesScene();
  t.field("LoadingText", &Loading::LoadingText);
  t.field("LoadingAdText", &Loading::LoadingAdText);
  t.field("Bar", &Loading::Bar);
  t.field("isLoading", &Loading::isLoading);
  t.op("LoadNextScene", &Loading::LoadNextScene);
}

void Loading::LoadingScene(int sceneNumber) {
  SceneToLoad = sceneNumber;
  eng::system<eng::SceneManager>().load("Loading");
  // The first call leaves the counter at 1 and LoadingAd false; the second reaches 2, resets it to
  // 0 and sets LoadingAd, so the ad caption can show on every second visit.
  if (++CounterforDisplayAds == 2) {
    CounterforDisplayAds = 0;
    LoadingAd = true;
  } else {
    LoadingAd = false;
  }
}

void Loading::onStart() {
  bool adCaption = eng::system<eng::Platform>().device().isNetworkReachable() && LoadingAd;
  eng::GameObject* caption = adCaption ? LoadingAdText.get() : LoadingText.get();
  if (caption) caption->setActive(true);
  AdsDisplayed = false;
  isLoading = true;
  eng::system<eng::SceneManager>().prepare(SceneToLoad);
  if (!Bar) eng::Log::warning("Loading: the scene has no bar; going on to the next scene all the same");
}

void Loading::onUpdate() {
  float& fill = Bar ? Bar->fillAmount : fillWithoutBar_;
  if (!isLoading || fill >= 1) return;
  // The clamp absorbs a long frame: 0.95 + 0.2 * 0.5 would be 1.05 and becomes 1, which ends the
  // filling and starts the change once.
  fill = std::min(1.0f, fill + 0.2f * eng::Time::deltaTime());
  if (fill >= 0.4f && !AdsDisplayed) AdsDisplayed = true;
  if (fill >= 1) {
    isLoading = false;
    LoadNextScene();
  }
}

void Loading::LoadNextScene() {
  eng::Tween::killAll();
  GameManager::Instance().ForUI = false;
  eng::system<eng::SceneManager>().load(SceneToLoad);
}

}  // namespace vet
