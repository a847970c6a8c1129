#pragma once
// Loading: the loading screen by number. Loading::LoadingScene(n) opens it; its bar fills in 5 s of game time
// and then the scene at position n of the scene list loads (in the same time when the scene lacks its bar).
#include "engine/api/Core.h"
#include "engine/api/Ui.h"

namespace vet {

class Loading : public eng::Component {
 public:
  static int SceneToLoad;
  static int CounterforDisplayAds;
  static bool LoadingAd;
  static bool AdsDisplayed;

  eng::Handle<eng::GameObject> LoadingText;
  eng::Handle<eng::GameObject> LoadingAdText;
  eng::Handle<eng::Image> Bar;
  bool isLoading = false;

  static void LoadingScene(int sceneNumber);

  void onStart() override;
  void onUpdate() override;
  void LoadNextScene();

 private:
  float fillWithoutBar_ = 0;  // the fill the bar would show, for a scene that lacks it
};

}  // namespace vet
