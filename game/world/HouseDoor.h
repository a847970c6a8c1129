#pragma once
// HouseDoor: the main menu's house button. A press plays the start sound and, half a second later, goes to the
// pretend-play house through the loading screen, as the play button goes to the selection screen.
#include <string>

#include "engine/api/Core.h"
#include "engine/api/Ui.h"

namespace vet {

class HouseDoor : public eng::Component {
 public:
  static constexpr float kDelay = 0.5f;

  eng::Handle<eng::Button> houseButton;  // not clickable again once pressed
  std::string sceneName = "WorldHouse";

  void GoIn();

 private:
  eng::Sequence wait();
};

}  // namespace vet
