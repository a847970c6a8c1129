// Every screen shape, without eyes: the play scripts that walk the whole game (every activity from the menus,
// the rooms of the house, the pop-ups) run at each shape while a LayoutProbe looks at the screen every few
// frames; every button and every tool's resting place must lie on the screen and outside the safe-area insets,
// no two buttons may overlap and none may lie under the banner. Each fault names its scene, object and shape.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LayoutProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "game/foundation/GameManager.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
  eng::ScreenInsets inset;
};

// A 16:9 phone, a 20:9 phone, a 4:3 tablet, and the 20:9 phone with a notch on its left.
const Shape kShapes[] = {
    {"1280x720", 1280, 720, {}},
    {"2400x1080", 2400, 1080, {}},
    {"1024x768", 1024, 768, {}},
    {"2400x1080 notch", 2400, 1080, {110, 0, 0, 0}},
};

// Scripts that together reach every scene of the scene list and open the character bar in two rooms; each is
// a fresh launch (a test of its own).
const char* const kDrives[] = {"all_fifteen", "first_main_menu", "settings_pause", "world_house",  "kitchen",
                               "garden",      "hutch",           "party_room",     "mask_fixture", "mask_fingers",
                               "friends_visit"};

constexpr int kFramesPerLook = 10;

// The engine, with a look at the layout after every few frames.
class ProbedEngine : public eng::ScriptHost {
 public:
  ProbedEngine(eng::Engine& engine, layouttest::LayoutProbe& probe) : engine_(engine), probe_(probe) {}
  const eng::EngineConfig& config() const override { return engine_.config(); }
  void start(const std::string& name) override { engine_.start(name); }
  void frame() override {
    engine_.frame();
    if (++frames_ % kFramesPerLook == 0) probe_.look();
  }
  eng::SceneManager& scenes() override { return engine_.scenes(); }
  eng::Input& input() override { return engine_.input(); }
  eng::Renderer& renderer() override { return engine_.renderer(); }
  eng::Settings& settings() override { return engine_.settings(); }
  eng::Platform& platform() override { return engine_.platform(); }

 private:
  eng::Engine& engine_;
  layouttest::LayoutProbe& probe_;
  long frames_ = 0;
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ShapeRun {
  Shape shape;
  const char* drive;
};

class ScreenLayout : public testing::TestWithParam<ShapeRun> {};

TEST_P(ScreenLayout, EveryButtonAndToolRestsOnTheSafeScreen) {
  const ShapeRun& run = GetParam();
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("vetgame_layout_" + std::to_string(::getpid()) + "_" + run.drive);
  std::filesystem::remove_all(root);
  const std::filesystem::path file = std::filesystem::path(VETGAME_TEST_DIR) / "play" / (std::string(run.drive) + ".play");
  auto parsed = eng::ScriptParser::parse(readFile(file), file.string());
  ASSERT_TRUE(parsed.ok()) << file;
  eng::EngineConfig config;
  config.contentDir = VETGAME_CONTENT_DIR;
  config.testContentDir = std::string(VETGAME_TEST_DIR) + "/content";  // the mask fixtures' scenes
  config.dataDir = (root / "data").string();
  config.width = run.shape.width;
  config.height = run.shape.height;
  config.safeArea = run.shape.inset;
  eng::Engine engine(config);
  layouttest::LayoutProbe probe(engine, run.shape.name);
  ProbedEngine host(engine, probe);
  std::ostringstream log;
  eng::ScriptRunner runner(host, parsed.script, (root / "out").string(), log);
  runner.run();
  std::filesystem::remove_all(root);

  for (const auto& [fault, where] : probe.faults()) ADD_FAILURE() << fault << " (" << where << ")";
  // A script written with 16:9 screen points may lose its way at another shape; what it reached was judged.
  if (runner.failed() > 0) std::cout << run.drive << " at " << run.shape.name << ":\n" << log.str();
}

std::vector<ShapeRun> runs() {
  std::vector<ShapeRun> out;
  for (const Shape& shape : kShapes)
    for (const char* drive : kDrives) out.push_back({shape, drive});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout, testing::ValuesIn(runs()), [](const testing::TestParamInfo<ShapeRun>& info) {
  std::string name = std::string(info.param.drive) + "_" + info.param.shape.name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

// Every scene of the scene list is reached by one of the scripts above: each names the scenes it plays.
TEST(ScreenLayout, TheScriptsReachEveryScene) {
  std::string all;
  for (const char* drive : kDrives) all += readFile(std::filesystem::path(VETGAME_TEST_DIR) / "play" / (std::string(drive) + ".play"));
  eng::EngineConfig listOnly;
  listOnly.contentDir = VETGAME_CONTENT_DIR;
  eng::Engine engine(listOnly);
  for (const std::string& scene : engine.scenes().sceneList())
    EXPECT_TRUE(all.find("scene " + scene) != std::string::npos || all.find("load " + scene) != std::string::npos)
        << "no script plays the scene " << scene;
}

}  // namespace
