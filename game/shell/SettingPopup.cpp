/*
 * Drives the settings panel from three constant rows of member pointers, one for each switch, so a
 * single set of routines serves volume, music and vibration. Start reads where the knobs sit,
 * fills in stored values that are missing, then applies and draws the switches. From then on a
 * press runs through toggle, which stores the new value before drawing and applying it. Opening
 * the panel raises GameManager's ForUI flag and stops game time; closing it, going home and going
 * back each lower the flag and set the speed to 1.
 */
#include "game/shell/SettingPopup.h"

#include <cstring>
#include <map>
#include <string_view>

#include "engine/api/Audio.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/LoadingMenuScene.h"

namespace vet {

// The rows point to members of the class, not to objects, so the same constant row serves
// whichever popup is running, and `this->*` picks that popup's own field. The last number is the
// row's place in offX_, which has three entries: slots must differ and stay within 0 to 2.
const SettingPopup::Switch SettingPopup::kVolume{"Volume", &SettingPopup::VolumeText, &SettingPopup::VolumeOn,
                                                 &SettingPopup::VolumeOff, &SettingPopup::VolumeBtnPosition,
                                                 &SettingPopup::VolumeButton, 0};
const SettingPopup::Switch SettingPopup::kMusic{"Music", &SettingPopup::MusicText, &SettingPopup::MusicOn,
                                                &SettingPopup::MusicOff, &SettingPopup::MusicBtnPosition,
                                                &SettingPopup::MusicButton, 1};
const SettingPopup::Switch SettingPopup::kVibration{"Vibration", &SettingPopup::VibrationText,
                                                    &SettingPopup::VibrationOn, &SettingPopup::VibrationOff,
                                                    &SettingPopup::VibrationBtnPosition, &SettingPopup::VibrationButton, 2};

// The operation names are the strings that onStart hands to bind, so a name changed here must be
// changed there too.
ENG_COMPONENT(SettingPopup) {
  t.leavesScene();
  t.field("transformValue", &SettingPopup::transformValue);
  t.field("SettingPanelPopup", &SettingPopup::SettingPanelPopup);
  t.field("SettingOpenButton", &SettingPopup::SettingOpenButton);
  t.field("SettingCloseButton", &SettingPopup::SettingCloseButton);
  t.field("exityes", &SettingPopup::exityes);
  t.field("VolumeButton", &SettingPopup::VolumeButton);
  t.field("MusicButton", &SettingPopup::MusicButton);
  t.field("VibrationButton", &SettingPopup::VibrationButton);
  t.field("VolumeText", &SettingPopup::VolumeText);
  t.field("MusicText", &SettingPopup::MusicText);
  t.field("VibrationText", &SettingPopup::VibrationText);
  t.field("VolumeOn", &SettingPopup::VolumeOn);
  t.field("VolumeOff", &SettingPopup::VolumeOff);
  t.field("MusicOn", &SettingPopup::MusicOn);
  t.field("MusicOff", &SettingPopup::MusicOff);
  t.field("VibrationOn", &SettingPopup::VibrationOn);
  t.field("VibrationOff", &SettingPopup::VibrationOff);
  t.field("VolumeBtnPosition", &SettingPopup::VolumeBtnPosition);
  t.field("MusicBtnPosition", &SettingPopup::MusicBtnPosition);
  t.field("VibrationBtnPosition", &SettingPopup::VibrationBtnPosition);
  t.op("settingPanelOpen", &SettingPopup::settingPanelOpen);
  t.op("settingPanelClose", &SettingPopup::settingPanelClose);
  t.op("VolumeBtn", &SettingPopup::VolumeBtn);
  t.op("MusicBtn", &SettingPopup::MusicBtn);
  t.op("VibrationBtn", &SettingPopup::VibrationBtn);
  t.op("HomeBtn", &SettingPopup::HomeBtn);
  t.op("BackBtnPress", &SettingPopup::BackBtnPress);
  // Registered although no button is bound to it here, because HomeBtn starts it by name through
  // invoke.
  t.op("waitingforSound", &SettingPopup::waitingforSound);
}

namespace {

eng::Settings& settings() { return eng::system<eng::Settings>(); }

void setVolume(eng::AudioSource* source, float volume) {
  if (source) source->volume = volume;
}

}  // namespace

// Effects come from four separate sources, and the Volume switch has to reach them all, or a loop
// would go on sounding after it is turned off. Without a SoundManager nothing happens, and a
// missing source is skipped.
void SettingPopup::setEffectVolumes(float volume) {
  SoundManager* s = SoundManager::instance.get();
  if (!s) return;
  setVolume(s->effectSource.get(), volume);
  setVolume(s->loopSource.get(), volume);
  setVolume(s->fireOtherloopSource.get(), volume);
  setVolume(s->owlOtherloopSource.get(), volume);
}

// The music object is looked up by name on each call rather than kept, so no pointer can go stale
// when scenes change. If there is none, the call does nothing.
void SettingPopup::setMusicVolume(float volume) {
  // A new scene's own copy of the music object is on its way out in its first frame; searches skip it and
  // find the music kept across loads.
  eng::GameObject* music = eng::system<eng::SceneManager>().find("BgSound");
  if (music) setVolume(music->getComponent<eng::AudioSource>(), volume);
}

void SettingPopup::bind(eng::Button* button, const char* operation) {
  if (button) button->addClick(*this, operation);
}

void SettingPopup::onStart() {
  if (SettingPanelPopup) SettingPanelPopup->setActive(false);
  if (SettingCloseButton) SettingCloseButton->interactable = false;
  bind(MusicButton.get(), "MusicBtn");
  bind(VolumeButton.get(), "VolumeBtn");
  bind(VibrationButton.get(), "VibrationBtn");
  bind(exityes.get(), "HomeBtn");
  bind(SettingOpenButton.get(), "settingPanelOpen");
  bind(SettingCloseButton.get(), "settingPanelClose");

  // This must run before the first showSwitch, which places a knob relative to offX_. At this
  // point the knobs still sit where the scene put them, at the off end. A switch without a knob
  // gets 0, which is then never used.
  for (const Switch* s : {&kVolume, &kMusic, &kVibration}) {
    eng::GameObject* knob = (this->*(s->knob)).get();
    offX_[s->slot] = knob ? knob->localPosition().x : 0;
  }
  if (settings().get("IsFirstTime") != 1) {
    // The first launch switches everything on. A switch stored already (its neighbour entry was damaged)
    // keeps its value, and the switches are shown as stored.
    bool anyStored = false;
    // Collects only the keys that need a value. If just Music is stored, as 0, the map holds
    // IsFirstTime, Volume and Vibration at 1; Music stays 0 and the loop at the end shows it off.
    std::map<std::string, int> firstValues;
    for (const char* key : {"IsFirstTime", "Music", "Volume", "Vibration"}) {
      // IsFirstTime never counts as stored here, because a value other than 1 is what led into
      // this branch. It is therefore written as 1 each time, and the branch is not taken at the
      // next start.
      const bool stored = settings().has(key) && std::string_view(key) != "IsFirstTime";
      anyStored |= stored;
      if (!stored) firstValues[key] = 1;
    }
    settings().set(firstValues);  // one write of the file
    if (!anyStored) {
      SoundManager* s = SoundManager::instance.get();
      if (s) {
        setVolume(s->effectSource.get(), 1);
        setVolume(s->loopSource.get(), 1);
      }
      setMusicVolume(1);
      for (const Switch* s : {&kVolume, &kMusic, &kVibration}) showSwitch(*s, true);
      return;
    }
  }
  // Reached on later starts, and on a first start that found some switch already stored. Only the
  // exact value 1 means on; any other number is treated as off.
  for (const Switch* s : {&kVolume, &kMusic, &kVibration}) {
    bool on = settings().get(s->key) == 1;
    apply(*s, on);
    showSwitch(*s, on);
  }
}

// The knob's x is worked out from the remembered off position, not from where the knob is now, so
// repeated calls cannot make it drift. With an off position of -25 and transformValue at 50, on
// puts it at 25 and off back at -25. Each part that the scene leaves unset is skipped.
void SettingPopup::showSwitch(const Switch& s, bool on) {
  if (eng::Image* picture = (this->*(s.picture)).get()) picture->sprite = on ? this->*(s.on) : this->*(s.off);
  if (eng::GameObject* knob = (this->*(s.knob)).get())
    knob->setLocalPosition({offX_[s.slot] + (on ? transformValue : 0), knob->localPosition().y, 0});
  if (eng::Button* track = (this->*(s.track)).get())
    if (auto* image = track->gameObject().getComponent<eng::Image>()) image->color = on ? kTrackOn : eng::Color{1, 1, 1, 1};
}

// Rows are told apart by address, so callers must pass one of the three static rows; a copy would
// match neither test. Vibration has no source to adjust and passes through without effect.
void SettingPopup::apply(const Switch& s, bool on) {
  if (&s == &kVolume) setEffectVolumes(on ? 1.0f : 0.0f);
  else if (&s == &kMusic) setMusicVolume(on ? 1.0f : 0.0f);
}

void SettingPopup::toggle(const Switch& s) {
  SoundManager::Effect(&SoundManager::buttonClick);
  bool turnOn = settings().get(s.key) != 1;
  settings().set(s.key, turnOn ? 1 : 0);
  showSwitch(s, turnOn);
  apply(s, turnOn);
  // One buzz lets the player feel that vibration is now on. Turning it off, or moving another
  // switch, gives none.
  if (&s == &kVibration && turnOn) eng::system<eng::Platform>().device().vibrate();
}

void SettingPopup::VolumeBtn() { toggle(kVolume); }
void SettingPopup::MusicBtn() { toggle(kMusic); }
void SettingPopup::VibrationBtn() { toggle(kVibration); }

void SettingPopup::settingPanelOpen() {
  GameManager& gm = GameManager::Instance();
  eng::Log::info(gm.ForUI ? "True" : "False");
  // ForUI is shared with other screens, so the panel stays shut while another pop-up holds the
  // flag, and a second press on the open button changes nothing.
  if (gm.ForUI) return;
  if (SettingPanelPopup) SettingPanelPopup->setActive(true);
  if (SettingCloseButton) SettingCloseButton->interactable = true;
  SoundManager::Effect(&SoundManager::buttonClick);
  gm.ForUI = true;
  eng::Time::setTimeScale(0);
}

void SettingPopup::settingPanelClose() {
  eng::Time::setTimeScale(1);
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  GameManager& gm = GameManager::Instance();
  gm.ForUI = false;
  gm.HandlingInstrumentSounds = false;
  if (SettingCloseButton) SettingCloseButton->interactable = false;
  if (SettingPanelPopup) SettingPanelPopup->setActive(false);
}

// Leaving takes two steps: the click plays now, and a quarter of a second later waitingforSound
// changes the scene, so the sound has time to be heard.
void SettingPopup::HomeBtn() {
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::Time::setTimeScale(1);
  GameManager::Instance().ForUI = false;
  invoke("waitingforSound", 0.25f);
}

void SettingPopup::waitingforSound() {
  GameManager::Instance().ForUI = false;
  LoadingMenuScene::GoTo("MainMenu");
}

// The game speed goes back to 1 here too: leaving with the panel open must not carry a stopped game into
// the next scene.
void SettingPopup::BackBtnPress() {
  SoundManager::Effect(&SoundManager::buttonClick);
  GameManager::Instance().ForUI = false;
  eng::Time::setTimeScale(1);
  eng::system<eng::SceneManager>().load(1);  // straight there, without a loading screen
}

}  // namespace vet
