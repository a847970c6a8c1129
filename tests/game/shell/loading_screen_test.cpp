// Both loading screens must move on even when their scene lacks the bar they fill: a child must never be
// left on a loading screen.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingMenuScene.h"

namespace {

// Each loading screen is put alone in a scene built from a short JSON text, opened from an empty
// Home scene by its own static call, and stepped frame by frame until Next is active. The test
// then checks that Next was reached and that the missing part was logged.
TEST(LoadingScreens, GoOnWithoutTheirBar) {
  const struct {
    const char* screen;
    const char* json;
    void (*open)();
  } cases[] = {
      {"LoadingMenu", R"({"objects": [{"name": "Screen", "components": [{"type": "LoadingMenuScene"}]}]})",
       [] { vet::LoadingMenuScene::GoTo("Next"); }},
      {"Loading", R"({"objects": [{"name": "Screen", "components": [{"type": "Loading"}]}]})",
       [] { vet::Loading::LoadingScene(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    eng::EngineConfig config;
    config.loadSceneList = false;
    eng::Engine engine(config);
    eng::Log::setEcho(false);
    eng::Log::clear();
    // The second case asks for scene 2, so Next must stay third in this list, at index 2 counted
    // from 0.
    engine.scenes().setSceneList({"Home", c.screen, "Next"});
    engine.scenes().setBuilder([&](const std::string& name) {
      if (name != c.screen) return std::make_unique<eng::Scene>(name);
      return eng::SceneLoader::fromText(engine.assets(), c.json, name + ".json", name);
    });
    engine.scenes().loadNow("Home");
    c.open();
    // At most 360 frames run, so a screen that gets stuck fails the check below instead of looping
    // forever.
    for (int frame = 0; frame < 60 * 6 && engine.scenes().active()->name() != "Next"; ++frame) engine.frame();
    EXPECT_EQ(engine.scenes().active()->name(), "Next");
    EXPECT_TRUE(eng::Log::contains("has no"));
  }
}

}  // namespace
