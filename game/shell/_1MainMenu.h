#pragma once
// _1MainMenu: a main menu that binds its own buttons, with a privacy pop-up, an exit pop-up and the website
// links; play goes through the loading screen by number.
#include <string>

#include "engine/api/Core.h"
#include "engine/api/Ui.h"

namespace vet {

class _1MainMenu : public eng::Component {
 public:
  static std::string GooglePackageLoc;

  eng::Handle<eng::Button> PlayBtn, PolicyBtn, PolicyOkBtn, RateNow, YesBtn, NoBtn;
  eng::Handle<eng::GameObject> PrivacyPopup, ExitPopup;
  std::string GooglePackage;

  void onStart() override;
  void onUpdate() override;

  void PlayBtnPress();
  void PolicyBtnPress();
  void PolicyOkBtnPress();
  void RateUsNow();
  void YesBtnPress();
  void NoBtnPress();
  void VisitWebsite();
  void VisitWebsitePolicy();

 private:
  eng::Sequence forLoadingScene();
  void bind(eng::Button* button, const char* operation);
  bool backWasDown_ = false;
  bool carriedHold_ = false;  // the back key has been down since before this menu started
};

}  // namespace vet
