// The settings pop-up applies the stored switches to the sounds that actually play.
#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/platform/TempDir.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "game/foundation/BgSoundController.h"

namespace {

// Every scene brings its own music object and a settings pop-up, as the game's scenes do.
TEST(SettingPopup, StoredMusicSwitchReachesTheKeptMusicObjectWhenASceneStarts) {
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
  eng::AudioSource* music = vet::BgSoundController::Instance()->gameObject().getComponent<eng::AudioSource>();
  EXPECT_EQ(music->volume, 1);

  for (int stored : {0, 1}) {
    engine.settings().set("Music", stored);
    engine.scenes().loadNow(stored ? "Three" : "Two");
    engine.frame();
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
