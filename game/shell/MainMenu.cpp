/*
 * Sets up the main menu and answers its play and rate buttons. onStart puts the device, the ads
 * and the consent box in their starting state; the stored "Privacy" value decides whether the box
 * shows and whether ExitIsOk lets ExitPopUp answer the back key. PlayFunction locks the other
 * buttons and leaves through a short timed sequence.
 */
#include "game/shell/MainMenu.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/LoadingMenuScene.h"

namespace vet {

bool MainMenu::ExitIsOk = false;
ENG_LAUNCH_STATE(MainMenu) { MainMenu::ExitIsOk = false; }

ENG_COMPONENT(MainMenu) {
  t.field("PrivacyBox", &MainMenu::PrivacyBox);
  t.field("SettingButton", &MainMenu::SettingButton);
  t.field("PrivacyPolicy", &MainMenu::PrivacyPolicy);
  t.field("RateUs", &MainMenu::RateUs);
  t.op("PlayFunction", &MainMenu::PlayFunction);
  t.op("RateUsButton", &MainMenu::RateUsButton);
}

namespace {

// Also false when there is no ads object, in which case initialiseAds does nothing either.
bool adsInitialised() {
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  return ads && ads->initialized;
}

void initialiseAds() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
}

}  // namespace

void MainMenu::setButtonsInteractable(bool on) {
  for (auto* b : {SettingButton.get(), PrivacyPolicy.get(), RateUs.get()})
    if (b) b->interactable = on;
}

void MainMenu::onStart() {
  setButtonsInteractable(true);
  eng::system<eng::Platform>().device().keepScreenAwake();
  eng::system<eng::Input>().setMultiTouch(false);
  // Play leads through the loading screen: its art is made while the menu shows, not in the change's frame.
  eng::system<eng::SceneManager>().prepare("LoadingMenu");
  if (PrivacyBox) PrivacyBox->setActive(false);
  eng::system<eng::Settings>().set("ConsentSet", 1);
  if (!adsInitialised()) initialiseAds();
  // Zero means PrivacyPolicy::PrivacyOkay has not stored its 1 yet; the box then shows and the
  // exit pop-up stays off until that acceptance.
  if (eng::system<eng::Settings>().get("Privacy") != 0) {
    if (PrivacyBox) PrivacyBox->setActive(false);
    ExitIsOk = true;
    if (!adsInitialised()) initialiseAds();
  } else {
    if (PrivacyBox) PrivacyBox->setActive(true);
    ExitIsOk = false;
  }
}

void MainMenu::PlayFunction() {
  SoundManager::Effect(&SoundManager::PlayGamesound);
  // Keeps the settings, privacy and rate buttons from being pressed during the half second before
  // wait() changes the scene; onStart turns them on again.
  setButtonsInteractable(false);
  startSequence(wait());
}

eng::Sequence MainMenu::wait() {
  co_await eng::WaitSeconds{0.5f};
  LoadingMenuScene::GoTo("SelectionScene");
}

void MainMenu::RateUsButton() {
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  eng::Platform& platform = eng::system<eng::Platform>();
  platform.openLink("market://details?id=" + platform.device().applicationId());
}

}  // namespace vet
