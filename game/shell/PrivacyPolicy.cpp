/*
 * Opens the privacy panel and takes its acceptance, with MainMenu::ExitIsOk off in between so that
 * ExitPopUp does not open over it.
 */
#include "game/shell/PrivacyPolicy.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/MainMenu.h"

namespace vet {

ENG_COMPONENT(PrivacyPolicy) {
  t.field("privacyPanel", &PrivacyPolicy::privacyPanel);
  t.op("ShowPrivacy", &PrivacyPolicy::ShowPrivacy);
  t.op("PrivacyOkay", &PrivacyPolicy::PrivacyOkay);
}

void PrivacyPolicy::ShowPrivacy() {
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  MainMenu::ExitIsOk = false;
  if (privacyPanel) privacyPanel->setActive(true);
}

void PrivacyPolicy::PrivacyOkay() {
  SoundManager::Effect(&SoundManager::buttonClick);
  // MainMenu::onStart reads this value, so the consent box stays hidden on later visits to the
  // menu.
  eng::system<eng::Settings>().set("Privacy", 1);
  if (privacyPanel) privacyPanel->setActive(false);
  MainMenu::ExitIsOk = true;
}

}  // namespace vet
