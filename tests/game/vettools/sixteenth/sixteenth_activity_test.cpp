// The made-up sixteenth activity as a child plays it: its card on the selection screen opens when the fifteenth
// is done, leads to its scene, and its end writes its progress and ticks it, with nothing of the game changed
// but one catalogue row (make_sixteenth_content.py makes that content; sixteenth.play plays it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "../../../engine/platform/TempDir.h"
#include "SixteenthActivity.h"
#include "engine/core/FileRead.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "game/foundation/ActivityCatalogue.h"
#include "game/foundation/GameManager.h"

namespace vettest {
namespace {

const std::string kHere = std::string(VETGAME_TEST_DIR) + "/game/vettools/sixteenth";

TEST(SixteenthActivity, ItsCardOpensItsSceneAndItsEndTicksIt) {
  if (std::string(VETGAME_PYTHON).empty()) GTEST_SKIP() << "no Python to make the content with";
  eng::test::TempDir dir;
  const std::string content = dir.path() + "/content";
  const std::string make = std::string(VETGAME_PYTHON) + " " + kHere + "/make_sixteenth_content.py " + content;
  ASSERT_EQ(std::system(make.c_str()), 0) << make;

  std::string text, why;
  ASSERT_EQ(eng::FileRead::read(kHere + "/sixteenth.play", eng::FileRead::kMaxTextBytes, text, why),
            eng::FileRead::Result::Ok)
      << why;
  auto parsed = eng::ScriptParser::parse(text, "sixteenth.play");
  ASSERT_TRUE(parsed.ok());

  eng::EngineConfig config;
  config.contentDir = content;
  config.dataDir = dir.path() + "/data";
  eng::Engine engine(config);
  ASSERT_EQ(vet::ActivityCatalogue::Get().code("Sixteenth"), vet::Code(kSixteenth));
  SixteenthLog::lines().clear();
  std::ostringstream out;
  eng::ScriptRunner runner(engine, parsed.script, dir.path(), out);
  runner.run();
  EXPECT_EQ(runner.exitStatus(), 0) << out.str();
  EXPECT_EQ(SixteenthLog::lines(), (std::vector<std::string>{"comb taken", "combed Knot with Comb"}));

  vet::GameManager& game = vet::GameManager::Instance();
  game.SelectedLevel = game.addcount = game.CatergorySelection = 0;
}

}  // namespace
}  // namespace vettest
