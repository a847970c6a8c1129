/*
 * Opens a quit confirmation over the main menu and carries out its answer. Each frame the update
 * polls the back key and, when MainMenu::ExitIsOk allows it, shows the pop-up and hides the menu's
 * play and rate buttons. YesButton quits through the platform's device; NoButton puts back what
 * the opening changed.
 */
#include "game/shell/ExitPopUp.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/shell/MainMenu.h"

namespace vet {

ENG_COMPONENT(ExitPopUp) {
  t.field("ExitPopBg", &ExitPopUp::ExitPopBg);
  t.field("blackTexture", &ExitPopUp::blackTexture);
  t.field("playOfMainPage", &ExitPopUp::playOfMainPage);
  t.field("rateOfMainPage", &ExitPopUp::rateOfMainPage);
  t.field("SettingPannal", &ExitPopUp::SettingPannal);
  t.field("buttonAudio", &ExitPopUp::buttonAudio);
  t.field("buttonClickSound", &ExitPopUp::buttonClickSound);
  t.op("YesButton", &ExitPopUp::YesButton);
  t.op("NoButton", &ExitPopUp::NoButton);
}

void ExitPopUp::onStart() {
  if (ExitPopBg) ExitPopBg->setActive(false);
  if (blackTexture) blackTexture->setActive(false);
  // The back press that left the previous screen may still be down when this one starts.
  carriedHold_ = eng::system<eng::Input>().keyHeld(eng::Key::Escape);
}

void ExitPopUp::onUpdate() {
  bool held = eng::system<eng::Input>().keyHeld(eng::Key::Escape);
  // keyHeld tells that the key is down, not that it was just pressed, so a press carried over from
  // the last screen would open the pop-up at once; it is ignored until the key has been seen up.
  if (!held) carriedHold_ = false;
  if (!MainMenu::ExitIsOk || !held || carriedHold_) return;
  // An open pop-up ends the step here, so holding the key does not log and show it again on each
  // frame.
  if (!ExitPopBg || ExitPopBg->activeSelf()) return;
  if (SettingPannal && SettingPannal->activeInHierarchy()) return;
  eng::Log::info("Exit Button Pressed");
  ExitPopBg->setActive(true);
  if (blackTexture) blackTexture->setActive(true);
  showMenuButtons(false);
}

void ExitPopUp::showMenuButtons(bool show) {
  if (playOfMainPage) playOfMainPage->setActive(show);
  if (rateOfMainPage) rateOfMainPage->setActive(show);
}

void ExitPopUp::clickSound() {
  if (buttonAudio && buttonClickSound) buttonAudio->playOneShot(buttonClickSound);
}

void ExitPopUp::YesButton() {
  clickSound();
  eng::system<eng::Platform>().device().quit();
}

void ExitPopUp::NoButton() {
  clickSound();
  if (ExitPopBg) ExitPopBg->setActive(false);
  if (blackTexture) blackTexture->setActive(false);
  showMenuButtons(true);
}

}  // namespace vet
