/*
 * Opens and closes the privacy panel, keeping the main menu's quit question blocked for as long as
 * the panel is up.
 */
#include "game/shell/PrivacyPolicy.h"

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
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
  // MainMenu reads this at its next start and then leaves the consent box hidden and the quit
  // question allowed.
  eng::Engine::get().settings().set("Privacy", 1);
  if (privacyPanel) privacyPanel->setActive(false);
  MainMenu::ExitIsOk = true;
}

}  // namespace vet
