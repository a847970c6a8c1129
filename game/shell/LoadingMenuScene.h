#pragma once
// LoadingMenuScene: the loading screen by name. Callers go through it with LoadingRoute::GoTo (the next
// scene is `sceneName`, which is LoadingRoute::next), which loads "LoadingMenu"; the bar fills to a half in 2 s, an interstitial is asked for on every second visit, the bar
// fills up in 2 s more and the named scene loads. A scene without its bar keeps the same timing (logged), so the
// screen always goes on.
#include <memory>
#include <string>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "engine/api/Ui.h"
#include "game/foundation/LoadingRoute.h"

namespace vet {

class LoadingMenuScene : public eng::Component {
 public:
  static inline std::string& sceneName = LoadingRoute::next;
  static int AdsCounter;

  eng::Handle<eng::Image> fillBar;
  eng::Handle<eng::GameObject> Loading;
  std::shared_ptr<eng::Sprite> LoadingAdd;
  std::shared_ptr<eng::Sprite> LoadingNext;

  static void GoTo(const std::string& scene) { LoadingRoute::GoTo(scene); }

  void onStart() override;
  void FillBarFilling();
  void ComplateLoading();

 private:
  void showLoadingPicture();
  // The bar's fill to `to` over 2 s, or the same 2 s as a plain timer when there is no bar.
  eng::TweenRef fillTo(float to);
};

}  // namespace vet
