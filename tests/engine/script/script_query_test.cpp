#include "engine/script/ScriptQuery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/script/TargetFinder.h"

namespace {

// A camera, a boxed object away from the centre, one asleep, a tagged one whose collider is off, one drawn
// at half size under a parent drawn at half size, and two friends each with a hand of the same name.
std::unique_ptr<eng::Scene> buildRoom() {
  auto s = std::make_unique<eng::Scene>("Room");
  eng::GameObject* camera = s->createObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<eng::Camera>();
  eng::GameObject* box = s->createObject("Box");
  box->setLocalPosition({1, 2, 0});
  box->addComponent<eng::BoxCollider>();
  s->createObject("Asleep")->setActive(false);
  eng::GameObject* off = s->createObject("Off");
  off->setTag("Germ");
  off->addComponent<eng::BoxCollider>()->setEnabled(false);
  eng::GameObject* shelf = s->createObject("Shelf");
  shelf->setLocalScale({0.5f, 0.5f, 1});
  s->createObject("Quarter", shelf)->setLocalScale({0.5f, 2, 1});
  for (const char* name : {"Elephant", "Lion"}) {
    eng::GameObject* friendly = s->createObject(name);
    friendly->setLocalPosition({name[0] == 'L' ? 3.f : -3.f, -1, 0});
    s->createObject("Hand", friendly)->setLocalPosition({0.5f, 0, 0});
  }
  return s;
}

class ScriptQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    data_ = std::filesystem::temp_directory_path() / ("script_query_" + std::to_string(::getpid()));
    eng::EngineConfig config;
    config.loadSceneList = false;
    config.dataDir = data_.string();
    engine_ = std::make_unique<eng::Engine>(config);
    engine_->scenes().setSceneList({"Room"});
    engine_->scenes().setBuilder([](const std::string&) { return buildRoom(); });
    engine_->start("Room");
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(data_);
    eng::Log::setEcho(true);
  }

  std::filesystem::path data_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(ScriptQueryTest, WhereGivesThePointAGestureWouldUseAndNoneWhereAGestureWouldFail) {
  eng::ScriptQuery query(*engine_);
  eng::TargetFinder finder(*engine_);
  std::string error;
  const eng::GameObject* box = finder.find(*eng::ScriptTarget::parse("Box", error));
  ASSERT_NE(box, nullptr);
  const auto boxPoint = finder.screenPoint(*box);
  ASSERT_TRUE(boxPoint.has_value());
  EXPECT_EQ(query.where("Box"), boxPoint);
  EXPECT_EQ(query.where("screen:900,500"), (eng::Vec2{900, 500}));
  // a corner written from the right and top edges lands that far in on whatever the screen's size is
  const float w = static_cast<float>(eng::Camera::screenWidth()), h = static_cast<float>(eng::Camera::screenHeight());
  EXPECT_EQ(query.where("screen:right-10,top-20"), (eng::Vec2{w - 10, h - 20}));
  EXPECT_EQ(query.where("screen:right-10,20"), (eng::Vec2{w - 10, 20}));
  EXPECT_EQ(query.where("screen:-10,-20"), (eng::Vec2{-10, -20}));
  // a name finds the first of its name; a path the one under the object named first
  const auto lionHand = finder.screenPoint(*finder.find(*eng::ScriptTarget::parse("Lion", error))->child(0));
  EXPECT_EQ(query.where("path:Lion/Hand"), lionHand);
  EXPECT_NE(query.where("Hand"), lionHand);
  EXPECT_EQ(query.where("path:Box"), boxPoint);

  struct NoPoint {
    const char* word;
    const char* why;  // a part of the reason ("" for any)
  };
  for (const NoPoint& c : {NoPoint{"Asleep", "inactive"}, NoPoint{"Nobody", "Nobody"}, NoPoint{"tag:Germ", "Germ"},
                           NoPoint{"field:Nothing", ""}, NoPoint{"path:Lion/Paw", "Lion has no child named \"Paw\""},
                           NoPoint{"path:Nobody/Hand", "Nobody"}}) {
    std::string why;
    EXPECT_FALSE(query.where(c.word, &why).has_value()) << c.word;
    EXPECT_FALSE(why.empty()) << c.word;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.word << ": " << why;
  }
}

TEST_F(ScriptQueryTest, ConditionsReadTheRunningGameAndTheKeptLog) {
  eng::ScriptQuery query(*engine_);
  eng::Log::info("the tray is full");
  struct Case {
    const char* condition;
    bool holds;
  };
  for (const Case& c : {Case{"scene Room", true}, Case{"scene Other", false}, Case{"active Box", true},
                        Case{"active Asleep", false}, Case{"inactive Asleep", true}, Case{"gone Nobody", true},
                        Case{"logged \"tray is full\"", true}, Case{"logged \"tray is empty\"", false},
                        Case{"scale Box = 1", true}, Case{"scale Quarter = 0.25", true},
                        Case{"scale Quarter >= 0.5", false}, Case{"scale Nobody = 1", false}}) {
    const auto failure = query.failure(c.condition);
    EXPECT_EQ(!failure.has_value(), c.holds) << c.condition << ": " << failure.value_or("holds");
  }
  // A malformed condition is a failure that says so, never a pass.
  for (const char* bad : {"", "sparkles Box", "alpha Box ~ 1", "logged \"open"}) {
    const auto failure = query.failure(bad);
    ASSERT_TRUE(failure.has_value()) << bad;
    EXPECT_FALSE(failure->empty()) << bad;
  }
}

}  // namespace
