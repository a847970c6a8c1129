// A scene the child cannot leave is refused like any other bad scene (and the scene manager then goes to the
// menu instead); every shipped scene has a way out and loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../engine/platform/TempDir.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"

namespace {

TEST(WayOut, ASceneWithoutAWayOutIsRefusedNamingTheWaysThereAre) {
  eng::test::TempDir dir;
  std::filesystem::create_directories(dir.path() + "/scenes");
  std::ofstream(dir.path() + "/scenes/Stuck.json") << R"({"objects": [{"name": "Picture"}]})";
  std::ofstream(dir.path() + "/scenes/Leaves.json")
      << R"({"objects": [{"name": "Picture", "children": [{"name": "BackKey", "components": [{"type": "BackButtonScript"}]}]}]})";
  eng::Engine engine{eng::EngineConfig{.headless = true, .contentDir = dir.path(), .loadSceneList = false}};
  try {
    eng::SceneLoader::load(engine.assets(), "Stuck");
    ADD_FAILURE() << "no error";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(std::string(e.what()),
              "scenes/Stuck.json: no way out of the scene: it has none of the components that leave it "
              "(BackButtonScript, Loading, LoadingMenuScene, SettingPopup)");
  }
  EXPECT_NO_THROW(eng::SceneLoader::load(engine.assets(), "Leaves"));
}

TEST(WayOut, EveryShippedSceneLoads) {
  eng::Engine engine{eng::EngineConfig{.headless = true, .contentDir = VETGAME_CONTENT_DIR}};
  for (const std::string& name : engine.scenes().sceneList()) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(eng::SceneLoader::load(engine.assets(), name));
  }
}

}  // namespace
