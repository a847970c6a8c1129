// The settings pop-up applies the stored switches to the sounds that actually play and shows them plainly.
#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/platform/TempDir.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/BgSoundController.h"
#include "game/shell/SettingPopup.h"

namespace {

// Every scene brings its own music object and a settings pop-up, as the game's scenes do.
TEST(SettingPopup, StoredMusicSwitchReachesTheKeptMusicObjectWhenASceneStarts) {
  // Declared before the engine, so it is destroyed after it and the data folder outlasts the
  // engine that uses it.
  eng::test::TempDir data;
  eng::Engine engine{eng::EngineConfig{.headless = true, .dataDir = data.path(), .loadSceneList = false}};
  const char* scene = R"({"objects": [
      {"name": "BgSound", "components": [{"type": "AudioSource", "loop": true}, {"type": "BgSoundController"}]},
      {"name": "Settings", "components": [{"type": "SettingPopup"}]}]})";
  engine.scenes().setBuilder([&engine, scene](const std::string& name) {
    return eng::SceneLoader::fromText(engine.assets(), scene, name + ".json", name);
  });
  engine.settings().set("IsFirstTime", 1);
  engine.settings().set("Music", 1);
  engine.scenes().loadNow("One");
  engine.frame();
  // The pointer is taken once and kept, since the music object of the first scene is expected to
  // live on through later loads.
  eng::AudioSource* music = vet::BgSoundController::Instance()->gameObject().getComponent<eng::AudioSource>();
  EXPECT_EQ(music->volume, 1);

  // Off comes first because the volume is already 1: storing 1 again would pass even if the switch
  // were never applied.
  for (int stored : {0, 1}) {
    engine.settings().set("Music", stored);
    engine.scenes().loadNow(stored ? "Three" : "Two");
    engine.frame();
    // The scene just loaded brought a second music object, so this makes sure the first is still
    // the instance before its volume is read.
    ASSERT_EQ(vet::BgSoundController::Instance()->gameObject().getComponent<eng::AudioSource>(), music);
    EXPECT_EQ(music->volume, stored) << "Music stored as " << stored;
  }
}

// A settings file whose "IsFirstTime" entry was damaged (and dropped) is no first launch: the switches read
// intact keep their values; only what is missing is switched on.
TEST(SettingPopup, ADroppedFirstTimeEntryLeavesTheStoredSwitchesAsTheyAre) {
  eng::test::TempDir data;
  {
    std::ofstream(data.path() + "/settings.json") << R"({"IsFirstTime": "x", "Music": 0, "Volume": 0})";
  }
  eng::Engine engine{eng::EngineConfig{.headless = true, .dataDir = data.path(), .loadSceneList = false}};
  engine.scenes().setBuilder([&engine](const std::string& name) {
    return eng::SceneLoader::fromText(engine.assets(), R"({"objects": [{"name": "S", "components": [{"type": "SettingPopup"}]}]})",
                                      name + ".json", name);
  });
  engine.scenes().loadNow("One");
  engine.frame();
  eng::Settings& settings = engine.settings();
  EXPECT_EQ(settings.get("Music", -1), 0);
  EXPECT_EQ(settings.get("Volume", -1), 0);
  EXPECT_EQ(settings.get("Vibration", -1), 1) << "missing: switched on as on a first launch";
  EXPECT_EQ(settings.get("IsFirstTime", -1), 1);
}

}  // namespace

namespace {

// A switch reads at a glance: knob at the right end and a coloured track when on, left and plain when off,
// from a first launch (all on) through taps and a later scene that reads the stored state.
TEST(SettingPopup, ASwitchIsOnWithItsKnobRightAndItsTrackColoured) {
  eng::test::TempDir data;
  eng::Engine engine{eng::EngineConfig{.headless = true, .dataDir = data.path(), .loadSceneList = false}};
  vet::SettingPopup* popup = nullptr;
  eng::GameObject* knob = nullptr;
  eng::Image* track = nullptr;
  engine.scenes().setBuilder([&](const std::string& name) {
    auto scene = std::make_unique<eng::Scene>(name);
    eng::GameObject* button = scene->createObject("MusicButton");
    track = button->addComponent<eng::Image>();
    knob = scene->createObject("MusicBtnPosition", button);
    knob->setLocalPosition({-55, 0, 0});
    popup = scene->createObject("Settings")->addComponent<vet::SettingPopup>();
    popup->transformValue = 110;
    popup->MusicButton = button->addComponent<eng::Button>();
    popup->MusicBtnPosition = knob;
    return scene;
  });
  auto expectOn = [&](bool on) {
    EXPECT_FLOAT_EQ(knob->localPosition().x, on ? 55 : -55);
    EXPECT_EQ(track->color.g, on ? vet::SettingPopup::kTrackOn.g : 1);
    EXPECT_EQ(track->color.r, on ? vet::SettingPopup::kTrackOn.r : 1);
  };
  engine.scenes().loadNow("First");
  engine.frame();
  expectOn(true);  // a first launch switches everything on
  popup->MusicBtn();
  expectOn(false);
  EXPECT_EQ(engine.settings().get("Music"), 0);
  popup->MusicBtn();
  expectOn(true);
  popup->MusicBtn();
  engine.scenes().loadNow("Later");
  engine.frame();
  expectOn(false);
}

}  // namespace
