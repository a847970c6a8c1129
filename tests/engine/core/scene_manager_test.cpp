#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// A class-wide instance, as scene scripts publish themselves.
struct Published : eng::Component {
  static inline eng::Handle<Published> instance;
  int starts = 0;
  void onStart() override {
    instance = this;
    ++starts;
  }
};

class SceneManagerTest : public enginetest::EngineFixture {};

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsAndTheRestGoes) {
  eng::GameObject& music = object("BgSound");
  music.setTag("Music");
  eng::GameObject* child = engine_.scenes().active()->createObject("Track", &music);
  Published* kept = child->addComponent<Published>();
  eng::GameObject& local = object("Local");
  local.addComponent<Published>();
  frames(1);
  engine_.scenes().keepAcrossLoads(*child);  // the whole root goes along
  EXPECT_TRUE(music.keepAcrossLoads());
  eng::Handle<eng::GameObject> localHandle(&local);

  engine_.scenes().loadNow("Other");
  frames(1);
  EXPECT_FALSE(localHandle);
  EXPECT_EQ(engine_.scenes().find("Track"), child);
  EXPECT_EQ(engine_.scenes().findWithTag("Music"), &music);
  EXPECT_EQ(kept->starts, 1) << "no second start after a load";
  EXPECT_FALSE(Published::instance) << "the unloaded scene's instance reads empty";

  engine_.scenes().load("Test");  // at the end of the frame
  EXPECT_TRUE(engine_.scenes().changePending());
  EXPECT_EQ(engine_.scenes().active()->name(), "Other");
  frames(1);
  EXPECT_EQ(engine_.scenes().active()->name(), "Test");
}

// A screen waiting to move on (a loading screen) must never be left waiting: an unknown scene, or one whose
// content cannot be built, sends the child to the first scene of the list instead.
TEST_F(SceneManagerTest, AnUnknownOrBrokenSceneOpensTheFirstSceneInstead) {
  engine_.scenes().setSceneList({"Home", "Test", "Broken"});
  engine_.scenes().setBuilder([](const std::string& name) -> std::unique_ptr<eng::Scene> {
    if (name == "Broken") throw eng::ContentError("scenes/Broken.json: object \"A\": unknown key \"x\"");
    return std::make_unique<eng::Scene>(name);
  });
  for (const char* name : {"Nowhere", "Broken"}) {
    SCOPED_TRACE(name);
    engine_.scenes().loadNow("Test");
    eng::Log::clear();
    engine_.scenes().load(name);
    frames(1);
    EXPECT_EQ(engine_.scenes().active()->name(), "Home");
    EXPECT_TRUE(eng::Log::contains(std::string("\"") + name + "\""));
    EXPECT_TRUE(eng::Log::contains("opening \"Home\" instead"));
  }
  EXPECT_TRUE(eng::Log::contains("scenes/Broken.json: object \"A\": unknown key \"x\""));
  engine_.scenes().loadNow("Test");
  engine_.scenes().load(99);
  frames(1);
  EXPECT_EQ(engine_.scenes().active()->name(), "Home");
}

// A test fixture opens by name for a test (canOpen, then loadNow) and never from the game's own changes.
TEST_F(SceneManagerTest, AFixtureOpensForATestButNeverFromTheGame) {
  engine_.scenes().setSceneList({"Home", "Test"});
  engine_.scenes().setFixtures({"Probe"});
  EXPECT_TRUE(engine_.scenes().canOpen("Probe"));
  EXPECT_TRUE(engine_.scenes().canOpen("Test"));
  EXPECT_FALSE(engine_.scenes().canOpen("Nowhere"));
  EXPECT_FALSE(engine_.scenes().hasScene("Probe")) << "no place in the list";
  engine_.scenes().loadNow("Probe");
  EXPECT_EQ(engine_.scenes().active()->name(), "Probe");
  engine_.scenes().load("Probe");
  frames(1);
  EXPECT_EQ(engine_.scenes().active()->name(), "Home");
}

// sceneStarted is where a rule for every scene of a kind runs once the scene's own scripts have started.
TEST_F(SceneManagerTest, ANewSceneIsAnnouncedOnceInItsFirstFrameAfterItsComponentsStart) {
  engine_.scenes().setBuilder([](const std::string& name) {
    auto scene = std::make_unique<eng::Scene>(name);
    scene->createObject("Script")->addComponent<Published>();
    return scene;
  });
  engine_.scenes().setSceneList({"First", "Second"});
  std::vector<std::string> heard;  // each announced scene, with its script's starts at that moment
  engine_.scenes().sceneStarted.subscribe([&](const std::string& name) {
    heard.push_back(name + " " + std::to_string(Published::instance ? Published::instance->starts : -1));
  });
  engine_.scenes().loadNow("Replaced");
  engine_.scenes().loadNow("First");  // replaced before its first frame: only this one is announced
  EXPECT_TRUE(heard.empty()) << "not before its first frame";
  frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"First 1"}));

  engine_.scenes().load("Second");  // changes at the end of the frame, starts in the next
  frames(1);
  EXPECT_EQ(heard.size(), 1u);
  frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"First 1", "Second 1"}));
}

TEST_F(SceneManagerTest, BadContentLeavesTheRunningSceneAsItWas) {
  eng::GameObject& here = object("StillHere");
  frames(1);
  engine_.scenes().setBuilder([](const std::string&) -> std::unique_ptr<eng::Scene> {
    throw eng::ContentError("bad.json: malformed");
  });
  EXPECT_THROW(engine_.scenes().loadNow("Other"), eng::ContentError);
  ASSERT_NE(engine_.scenes().active(), nullptr);
  EXPECT_EQ(engine_.scenes().find("StillHere"), &here);
}

}  // namespace
