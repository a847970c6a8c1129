/*
 * Runs play scripts against a real engine and checks which object or screen point each target word
 * resolves to, then what report, exit status and frame count a script leaves. The fixture's scene
 * builder makes a Start scene full of near misses and an empty scene for other names. ScriptProbe
 * gives that scene fields and button bindings to be found by, and its logged frames let a script
 * wait for a known frame. gLevel is game state that a script can write and read through the
 * registry.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/TargetFinder.h"
#include "engine/ui/Button.h"

namespace {

// Refers to other objects through a single and a list field, and logs its frames.
class ScriptProbe : public eng::Component {
 public:
  eng::Handle<eng::GameObject> target;
  std::vector<eng::Handle<eng::GameObject>> list;
  int frames = 0;
  // Increments before logging, so the first update writes "probe frame 1". The script below waits
  // on these messages to tie its timing to frames.
  void onUpdate() override { eng::Log::info("probe frame " + std::to_string(++frames)); }
  // Both operations are empty: the tests look only at which button is bound to which name and
  // argument.
  void Open(int) {}
  void Close() {}
};

// These strings are the names that script words use, as in field:ScriptProbe.list[1]. A name not
// given here, such as "nothing", resolves to no object.
ENG_COMPONENT(ScriptProbe) {
  t.field("target", &ScriptProbe::target);
  t.field("list", &ScriptProbe::list);
  t.op("Open", &ScriptProbe::Open);
  t.op("Close", &ScriptProbe::Close);
}

// Shared by the whole process and not reset by the fixture.
int gLevel = 0;
// The lambda is called on the spot, so the global is registered during static initialisation; the
// bool exists only to give that call somewhere to run.
[[maybe_unused]] const bool gLevelRegistered = [] {
  eng::Registry::addGlobal("ScriptTestLevel", {[] { return std::to_string(gLevel); },
                                               [](const std::string& v) {
                                                 // std::stoi throws on text that is no number or does
                                                 // not fit an int; returning false turns that into a
                                                 // refused write.
                                                 try {
                                                   gLevel = std::stoi(v);
                                                   return true;
                                                 } catch (...) {
                                                   return false;
                                                 }
                                               }});
  return true;
}();

// Creation order matters to callers, since a search by name walks the scene in order and stops at
// the first match.
eng::GameObject* add(eng::Scene& s, const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
  eng::GameObject* o = s.createObject(name, parent);
  o->setActive(active);
  return o;
}

// colliderOn has no effect unless collider is true.
eng::GameObject* tagged(eng::Scene& s, const std::string& name, bool active, bool collider, bool colliderOn) {
  eng::GameObject* o = add(s, name, nullptr, active);
  o->setTag("Hit");
  if (collider) o->addComponent<eng::BoxCollider>()->setEnabled(colliderOn);
  return o;
}

eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* probe, const std::string& op,
                        eng::OpArg arg, bool active = true) {
  eng::GameObject* o = add(s, name, nullptr, active);
  o->addComponent<eng::Button>()->onClick.push_back({probe, "ScriptProbe", op, arg});
  return o;
}

// Decoys are created before the object a search should return, so a finder that skips a rule
// returns a wrong name instead of passing by luck.
std::unique_ptr<eng::Scene> buildStart() {
  auto s = std::make_unique<eng::Scene>("Start");
  eng::GameObject* camera = add(*s, "Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<eng::Camera>();
  eng::GameObject* group = add(*s, "Group");
  // Depth-first order reaches this child before the root Twin made next; a search of root objects
  // first would return "second".
  add(*s, "Twin", group)->setTag("first");
  add(*s, "Twin")->setTag("second");
  eng::GameObject* box = add(*s, "Box");
  box->setLocalPosition({1, 2, 0});
  eng::GameObject* hidden = add(*s, "Hidden", nullptr, false);
  // Each of the first three breaks one rule: inactive, no collider, collider disabled. Only HitOn
  // meets them all.
  tagged(*s, "HitAsleep", false, true, true);
  tagged(*s, "HitBare", true, false, false);
  tagged(*s, "HitOff", true, true, false);
  tagged(*s, "HitOn", true, true, true);
  eng::GameObject* probeObject = add(*s, "Probe");
  auto* probe = probeObject->addComponent<ScriptProbe>();
  probe->target = box;
  // Index 0 is empty, 1 is an inactive object, 2 an active one, and 3 is past the end.
  probe->list = {nullptr, hidden, box};
  button(*s, "OpenTwo", probeObject, "Open", 2);
  button(*s, "CloseAsleep", probeObject, "Close", {}, false);
  button(*s, "CloseAwake", probeObject, "Close", {});
  return s;
}

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    // The process id keeps test processes running side by side out of each other's data.
    data_ = std::filesystem::temp_directory_path() / ("script_runner_" + std::to_string(::getpid()));
    eng::EngineConfig config;
    config.loadSceneList = false;
    config.dataDir = data_.string();
    engine_ = std::make_unique<eng::Engine>(config);
    engine_->scenes().setSceneList({"Start", "Other"});
    engine_->scenes().setBuilder([](const std::string& name) {
      // Any name but Start gives an empty scene, which is all that "load Other" needs.
      return name == "Start" ? buildStart() : std::make_unique<eng::Scene>(name);
    });
  }
  void TearDown() override {
    // The engine goes first, while its data directory still exists. Echo is a global switch, so it
    // is turned back on for later tests.
    engine_.reset();
    std::filesystem::remove_all(data_);
    eng::Log::setEcho(true);
  }

  std::filesystem::path data_;
  std::unique_ptr<eng::Engine> engine_;
};

TEST_F(ScriptRunnerTest, TargetsResolveByTheTableRules) {
  engine_->start("Start");
  eng::TargetFinder finder(*engine_);
  // Turns a lookup into text, with "-" for no object. The two Twins share a name, so only they get
  // their tag added to tell them apart.
  auto named = [&](const std::string& word) -> std::string {
    std::string error;
    auto t = eng::ScriptTarget::parse(word, error);
    EXPECT_TRUE(t) << word << ": " << error;
    eng::GameObject* o = t ? finder.find(*t) : nullptr;
    return o ? o->name() + (o->tag() == "first" || o->tag() == "second" ? "/" + o->tag() : "") : "-";
  };
  EXPECT_EQ(named("Twin"), "Twin/first");  // depth-first, in scene order
  EXPECT_EQ(named("name:Hidden"), "Hidden");  // inactive objects count
  EXPECT_EQ(named("Nobody"), "-");
  EXPECT_EQ(named("tag:Hit"), "HitOn");  // skips inactive, collider-less and disabled-collider objects
  EXPECT_EQ(named("tag:Miss"), "-");
  EXPECT_EQ(named("field:ScriptProbe.target"), "Box");
  EXPECT_EQ(named("field:ScriptProbe.list[0]"), "-");  // an empty element
  EXPECT_EQ(named("field:ScriptProbe.list[1]"), "Hidden");
  EXPECT_EQ(named("field:ScriptProbe.list[3]"), "-");
  EXPECT_EQ(named("field:ScriptProbe.nothing"), "-");
  EXPECT_EQ(named("field:NoSuchClass.target"), "-");
  EXPECT_EQ(named("button:ScriptProbe.Close"), "CloseAwake");  // the first ACTIVE button so bound
  // OpenTwo is bound with 2: the word matches with the same argument or with none, but not with 3.
  EXPECT_EQ(named("button:ScriptProbe.Open(2)"), "OpenTwo");
  EXPECT_EQ(named("button:ScriptProbe.Open"), "OpenTwo");
  EXPECT_EQ(named("button:ScriptProbe.Open(3)"), "-");

  // Points: the camera at the origin puts world 0,0 at the screen's centre.
  std::string error;
  auto centre = finder.screenPoint(*eng::ScriptTarget::parse("world:0,0", error));
  ASSERT_TRUE(centre);
  EXPECT_EQ(*centre, (eng::Vec2{eng::Camera::screenWidth() / 2.0f, eng::Camera::screenHeight() / 2.0f}));
  EXPECT_EQ(*finder.screenPoint(*eng::ScriptTarget::parse("screen:3,4", error)), (eng::Vec2{3, 4}));
}

TEST_F(ScriptRunnerTest, RunsChecksAndReportsFailuresByLine) {
  // Each literal is one script line, so its place is the number the report must give. A failure
  // does not stop the script. The last line still finds a Start message after Other was loaded, so
  // the log outlives the scene.
  const char* text =
      "expect scene Start\n"
      "expect active Box\n"
      "expect inactive Hidden\n"
      "expect active Hidden\n"                   // 4: fails
      "expect gone Nobody\n"
      "tap Hidden\n"                             // 6: inactive target
      "tap Nobody\n"                             // 7: missing target
      "wait 0.5\n"
      "until logged \"probe frame 40\" within 1\n"
      "until logged \"never\" within 0.1\n"      // 10: fails after 6 frames
      "set game ScriptTestLevel 4\n"
      "expect game ScriptTestLevel 4.0\n"
      "set game NoSuchField 1\n"                 // 13: no such field
      "set setting ScriptTestKey 7\n"
      "expect setting ScriptTestKey 7\n"
      "note halfway there\n"
      "load Other\n"
      "expect scene Other\n"
      "load Nowhere\n"                           // 19: not in the scene list
      "expect logged \"probe frame 1\"\n";
  auto parsed = eng::ScriptParser::parse(text, "t.play");
  ASSERT_TRUE(parsed.ok());
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  runner.run();

  const std::string report = out.str();
  EXPECT_NE(report.find("t.play:4: expect active Hidden: Hidden is inactive\n"), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:6: tap Hidden: Hidden is inactive\n"), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:7: tap Nobody: no object named \"Nobody\"\n"), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:10: "), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:13: "), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:19: "), std::string::npos) << report;
  EXPECT_NE(report.find("halfway there\n"), std::string::npos) << report;
  EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), "9 passed, 6 failed\n") << report;
  EXPECT_EQ(runner.exitStatus(), 1);
  // Failed gestures take no time; wait 0.5 is 30 frames, the until 10 more, the failing until 6.
  EXPECT_EQ(eng::Time::frameCount(), 46);
  EXPECT_EQ(gLevel, 4);
}

// A limit of 0 still passes when the condition already holds. The exact match on the report also
// shows that passing lines print nothing of their own.
TEST_F(ScriptRunnerTest, PassingScriptExitsZeroAndStartsAtTheGivenScene) {
  auto parsed = eng::ScriptParser::parse("expect scene Other\nuntil scene Other within 0\n", "t.play");
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  runner.run("Other");
  EXPECT_EQ(out.str(), "2 passed, 0 failed\n");
  EXPECT_EQ(runner.exitStatus(), 0);
}

}  // namespace
