#pragma once
// SettingPopup: the settings panel placed in the game's scenes. It pauses the game while open and switches
// sound effects, music and vibration on and off; the switch states live in stored settings, so they are
// applied to the sound sources and drawn again each time a scene starts.
//
// A switch reads at a glance: on, its knob sits at the right end of its track (transformValue to the right of
// where the scene puts it) and the track is coloured (kTrackOn); off, the knob is at the left and the track
// plain.
#include <memory>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Ui.h"

namespace vet {

class SettingPopup : public eng::Component {
 public:
  static constexpr eng::Color kTrackOn{0.55f, 0.92f, 0.62f, 1};  // mint over the track's sand
  float transformValue = 50;
  eng::Handle<eng::GameObject> SettingPanelPopup;
  eng::Handle<eng::Button> SettingOpenButton, SettingCloseButton, exityes;
  eng::Handle<eng::Button> VolumeButton, MusicButton, VibrationButton;
  eng::Handle<eng::Image> VolumeText, MusicText, VibrationText;
  std::shared_ptr<eng::Sprite> VolumeOn, VolumeOff, MusicOn, MusicOff, VibrationOn, VibrationOff;
  eng::Handle<eng::GameObject> VolumeBtnPosition, MusicBtnPosition, VibrationBtnPosition;

  void onStart() override;

  void settingPanelOpen();
  void settingPanelClose();
  void VolumeBtn();
  void MusicBtn();
  void VibrationBtn();
  void HomeBtn();
  void BackBtnPress();
  void waitingforSound();

 private:
  struct Switch {
    const char* key;
    eng::Handle<eng::Image> SettingPopup::*picture;
    std::shared_ptr<eng::Sprite> SettingPopup::*on;
    std::shared_ptr<eng::Sprite> SettingPopup::*off;
    eng::Handle<eng::GameObject> SettingPopup::*knob;
    eng::Handle<eng::Button> SettingPopup::*track;
    int slot;  // in offX_
  };
  static const Switch kVolume, kMusic, kVibration;

  void bind(eng::Button* button, const char* operation);
  void showSwitch(const Switch& s, bool on);
  void toggle(const Switch& s);
  void apply(const Switch& s, bool on);

  // Where each knob sits in the scene (the off end), read once at start.
  float offX_[3] = {};
  static void setEffectVolumes(float volume);
  static void setMusicVolume(float volume);
};

}  // namespace vet
