#pragma once
// MainMenu: the main menu with buttons bound in the scene, the one-time consent box (stored "Privacy"), the
// start of the ad service, and play through the loading screen by name.
#include "engine/api/Core.h"
#include "engine/api/Ui.h"

namespace vet {

class MainMenu : public eng::Component {
 public:
  static bool ExitIsOk;

  eng::Handle<eng::GameObject> PrivacyBox;
  eng::Handle<eng::Button> SettingButton, PrivacyPolicy, RateUs;

  void onStart() override;
  void PlayFunction();
  void RateUsButton();

 private:
  eng::Sequence wait();
  void setButtonsInteractable(bool on);
};

}  // namespace vet
