#pragma once
// DoorScripts: the exit door of a room. A tap on the closed door opens it and shows the way-out sign
// (nextButton, a world object whose tap runs GoToNextScene); a tap on the open door closes it and hides the
// sign. GoToNextScene runs once: the click sound, the splash closes (when the scene has one), and after
// kLeaveSeconds the next scene loads through the loading screen. The door locks at scene start with its
// closing sound, as a door shutting behind the child.
#include <string>

#include "engine/api/Core.h"
#include "game/foundation/TouchFeed.h"
#include "game/world/Interactable.h"

namespace vet {

class DoorScripts : public eng::Component {
 public:
  static constexpr float kLeaveSeconds = 2.0f;

  eng::Handle<eng::GameObject> openDoor, closeDoor;
  eng::Handle<eng::GameObject> nextButton;
  std::string nextSceneName;
  Clip openingSound, closingSound;

  void lockTheDoor();
  void openTheDoor();
  void GoToNextScene();
  void ShowAds() {}

  void OnTouchBegin(eng::Vec3 screenPosition);

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  bool leaving() const { return stop; }

 private:
  eng::Sequence leave();

  bool stop = false;
  TouchFeed touches_;
};

}  // namespace vet
