/*
 * Runs the main menu, with GameManager's ForUI flag as the gate that lets one thing happen at a
 * time. Play, the policy button and a released back key each test the flag and raise it before
 * acting; the buttons that dismiss the pop-ups and the play sequence lower it. Start clears the
 * flag, binds the buttons by operation name and sets the tweens going. Play then waits a second,
 * stops the tweens and moves on.
 */
#include "game/shell/_1MainMenu.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/Loading.h"

namespace vet {

// Shared by the class, not held by one menu: onStart fills it from the scene's GooglePackage
// field, and RateUsNow builds the store link from it.
std::string _1MainMenu::GooglePackageLoc;
ENG_LAUNCH_STATE(_1MainMenu) { _1MainMenu::GooglePackageLoc.clear(); }

ENG_COMPONENT(_1MainMenu) {
  t.field("PlayBtn", &_1MainMenu::PlayBtn);
  t.field("PolicyBtn", &_1MainMenu::PolicyBtn);
  t.field("PolicyOkBtn", &_1MainMenu::PolicyOkBtn);
  t.field("RateNow", &_1MainMenu::RateNow);
  t.field("YesBtn", &_1MainMenu::YesBtn);
  t.field("NoBtn", &_1MainMenu::NoBtn);
  t.field("PrivacyPopup", &_1MainMenu::PrivacyPopup);
  t.field("ExitPopup", &_1MainMenu::ExitPopup);
  t.field("GooglePackage", &_1MainMenu::GooglePackage);
  t.op("PlayBtnPress", &_1MainMenu::PlayBtnPress);
  t.op("PolicyBtnPress", &_1MainMenu::PolicyBtnPress);
  t.op("PolicyOkBtnPress", &_1MainMenu::PolicyOkBtnPress);
  t.op("RateUsNow", &_1MainMenu::RateUsNow);
  t.op("YesBtnPress", &_1MainMenu::YesBtnPress);
  t.op("NoBtnPress", &_1MainMenu::NoBtnPress);
  t.op("VisitWebsite", &_1MainMenu::VisitWebsite);
  t.op("VisitWebsitePolicy", &_1MainMenu::VisitWebsitePolicy);
}

void _1MainMenu::bind(eng::Button* button, const char* operation) {
  if (button) button->addClick(*this, operation);
}

void _1MainMenu::onStart() {
  GooglePackageLoc = GooglePackage;
  // The back press that left the previous screen may still be down: its release is not meant for this menu.
  carriedHold_ = eng::system<eng::Input>().keyHeld(eng::Key::Escape);
  GameManager& gm = GameManager::Instance();
  gm.ForUI = false;
  eng::Platform& platform = eng::system<eng::Platform>();
  platform.device().keepScreenAwake();
  eng::system<eng::Input>().setMultiTouch(false);
  // Play leads through the loading screen: its art is made while the menu shows, not in the change's frame.
  eng::system<eng::SceneManager>().prepare("Loading");
  gm.SelectedLevel = 0;
  bind(PlayBtn.get(), "PlayBtnPress");
  bind(PolicyBtn.get(), "PolicyBtnPress");
  bind(PolicyOkBtn.get(), "PolicyOkBtnPress");
  bind(RateNow.get(), "RateUsNow");
  bind(YesBtn.get(), "YesBtnPress");
  bind(NoBtn.get(), "NoBtnPress");
  if (NoBtn) eng::Tween::scale(NoBtn->gameObject(), 1.1f, 0.5f).ease(eng::Ease::Linear).loops(-1, eng::LoopType::Yoyo);
  if (PlayBtn) {
    eng::GameObject& play = PlayBtn->gameObject();
    // The pulse starts only once the one-second slide has ended. The callback holds a handle, not
    // a reference, and tests it, because the button may be gone by the time the slide completes.
    eng::Tween::moveLocal(play, {26, -240, 0}, 1).onComplete([target = eng::Handle<eng::GameObject>(&play)] {
      if (target) eng::Tween::scale(*target, {0.6f, 0.6f, 1}, 0.8f).loops(-1, eng::LoopType::Yoyo);
    });
  }
}

// The exit pop-up opens when the back key is released.
void _1MainMenu::onUpdate() {
  bool down = eng::system<eng::Input>().keyHeld(eng::Key::Escape);
  // While a press carried over from the previous screen lasts, nothing else runs. The frame that
  // sees the key up clears carriedHold_ and still returns, with backWasDown_ left false, so that
  // release is not taken for a new one.
  if (carriedHold_) {
    carriedHold_ = down;
    return;
  }
  // A release is a frame with the key up after one with it down. backWasDown_ is updated before
  // the flag is tested, so a release made while a pop-up is open is used up and cannot open the
  // exit pop-up later.
  bool released = backWasDown_ && !down;
  backWasDown_ = down;
  GameManager& gm = GameManager::Instance();
  if (!released || gm.ForUI) return;
  gm.ForUI = true;
  SoundManager::Effect(&SoundManager::buttonClick);
  if (ExitPopup) ExitPopup->setActive(true);
}

void _1MainMenu::PlayBtnPress() {
  GameManager& gm = GameManager::Instance();
  if (gm.ForUI) return;
  gm.ForUI = true;
  SoundManager::Effect(&SoundManager::LetsPlay);
  startSequence(forLoadingScene());
}

// The flag stays up during the one-second wait, so a second press on Play or a press on the policy
// button is ignored. The tweens have to be killed because the pulses loop without end and would
// otherwise still be running on the menu's buttons when the scene changes.
eng::Sequence _1MainMenu::forLoadingScene() {
  co_await eng::WaitSeconds{1};
  GameManager::Instance().ForUI = false;
  eng::Tween::killAll();
  Loading::LoadingScene(1);
}

void _1MainMenu::PolicyBtnPress() {
  GameManager& gm = GameManager::Instance();
  if (gm.ForUI) return;
  gm.ForUI = true;
  SoundManager::Effect(&SoundManager::buttonClick);
  if (PrivacyPopup) PrivacyPopup->setActive(true);
}

void _1MainMenu::PolicyOkBtnPress() {
  GameManager::Instance().ForUI = false;
  SoundManager::Effect(&SoundManager::buttonClick);
  if (PrivacyPopup) PrivacyPopup->setActive(false);
}

void _1MainMenu::RateUsNow() {
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::system<eng::Platform>().openLink("market://details?id=" + GooglePackageLoc);
}

void _1MainMenu::YesBtnPress() {
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::system<eng::Platform>().device().quit();
}

// Lowering the flag is what makes Play, the policy button and the back key answer again.
void _1MainMenu::NoBtnPress() {
  SoundManager::Effect(&SoundManager::buttonClick);
  if (ExitPopup) ExitPopup->setActive(false);
  GameManager::Instance().ForUI = false;
}

void _1MainMenu::VisitWebsite() {
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::Platform& platform = eng::system<eng::Platform>();
  // The page path begins with a slash, so the configured address is expected to end without one.
  platform.openLink(platform.config().websiteAddress + "/privacy-policy.html");
}

void _1MainMenu::VisitWebsitePolicy() {
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::Platform& platform = eng::system<eng::Platform>();
  platform.openLink(platform.config().websiteAddress + "/index.html");
}

}  // namespace vet
