#pragma once
// LoadNextScene: a button that goes to a scene by its scene-list position through the "Loading" screen. In
// settings mode it also opens the activities up to that number.
#include "engine/api/Core.h"
#include "engine/api/Ui.h"

namespace vet {

class LoadNextScene : public eng::Component {
 public:
  int SceneToLoad = 0;
  bool IsSetting = false;
  eng::Handle<eng::Button> myButton;

  void onStart() override;
  void clickMe();
};

}  // namespace vet
