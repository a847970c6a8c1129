#pragma once
// ExitPopUp: asks before the game quits when the back key is held on the main menu.
#include <memory>

#include "engine/api/Audio.h"
#include "engine/api/Core.h"

namespace vet {

class ExitPopUp : public eng::Component {
 public:
  eng::Handle<eng::GameObject> ExitPopBg, blackTexture, playOfMainPage, rateOfMainPage, SettingPannal;
  eng::Handle<eng::AudioSource> buttonAudio;
  std::shared_ptr<eng::AudioClip> buttonClickSound;

  void onStart() override;
  void onUpdate() override;
  void YesButton();
  void NoButton();

 private:
  void showMenuButtons(bool show);
  void clickSound();

  bool carriedHold_ = false;  // the back key has been down since before this scene started
};

}  // namespace vet
