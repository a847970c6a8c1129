#pragma once
// LoadingMenuScene: the loading screen by name. Callers store the next scene in `sceneName` and load
// "LoadingMenu"; the bar fills to a half in 2 s, an interstitial is asked for on every second visit, the bar
// fills up in 2 s more and the named scene loads. A scene without its bar keeps the same timing (logged), so the
// screen always goes on.
#include <memory>
#include <string>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "engine/api/Ui.h"

namespace vet {

class LoadingMenuScene : public eng::Component {
 public:
  static std::string sceneName;
  static int AdsCounter;

  eng::Handle<eng::Image> fillBar;
  eng::Handle<eng::GameObject> Loading;
  std::shared_ptr<eng::Sprite> LoadingAdd;
  std::shared_ptr<eng::Sprite> LoadingNext;

  // The two steps every caller takes to change scene through this screen.
  static void GoTo(const std::string& scene);

  void onStart() override;
  void FillBarFilling();
  void ComplateLoading();

 private:
  void showLoadingPicture();
  // The bar's fill to `to` over 2 s, or the same 2 s as a plain timer when there is no bar.
  eng::TweenRef fillTo(float to);
};

}  // namespace vet
