/*
 * Runs play scripts against a headless engine with small scenes built in code, then compares the
 * report, the frames spent and what the scene's components saw. The target test asks the finder
 * directly; the others parse a script and give it to a runner together with the fixture's engine,
 * an output folder and a string stream for the report. With run() and play() the scene is started
 * on the runner's side, while the tests that call the finder or execute() start the engine first.
 * Frame counts are compared exactly, so a command that takes one frame more or less breaks the
 * expectations after it.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/TargetFinder.h"
#include "engine/ui/Button.h"

namespace {

// Refers to other objects through a single and a list field, and logs its frames.
class ScriptProbe : public eng::Component {
 public:
  // The registration below publishes both fields by name, which is how words such as
  // field:ScriptProbe.list[1] reach them.
  eng::Handle<eng::GameObject> target;
  std::vector<eng::Handle<eng::GameObject>> list;
  // Raised before it is logged, so the first update writes "probe frame 1" and line n belongs to
  // the nth frame. A newly built Start scene has a new probe and counts from 1 again.
  int frames = 0;
  void onUpdate() override { eng::Log::info("probe frame " + std::to_string(++frames)); }
  // Both bodies are empty because the tests look for buttons bound to these operations and never
  // check an effect of calling them.
  void Open(int) {}
  void Close() {}
};

// Records what the primary pointer reads in each frame's update.
class PointerProbe : public eng::Component {
 public:
  // Both lists grow by one entry per update, so an index is the number of frames since the probe
  // was added, counted from 0. The gesture test relies on this to tell which frame of a gesture it
  // is looking at.
  std::vector<eng::Vec2> positions;
  std::vector<bool> held;
  void onUpdate() override {
    positions.push_back(eng::Input::get().primaryPosition());
    held.push_back(eng::Input::get().primaryHeld());
  }
};

// A tool: follows the pointer while pressed, keeping the offset at which it was grabbed.
class FollowPointer : public eng::Component {
 public:
  // Object position minus pointer position, in world units, taken at the press. If the object is
  // at -3 and is grabbed at -3.2, the grip is 0.2, and a drag to 1 puts the object at 1.2. Without
  // it the object's origin would jump to the pointer on the first drag.
  eng::Vec3 grip;
  void onPointerDown(const eng::PointerEvent& e) override { grip = gameObject().position() - world(e.position); }
  void onPointerDrag(const eng::PointerEvent& e) override { gameObject().setPosition(world(e.position) + grip); }
  static eng::Vec3 world(eng::Vec2 screen) { return eng::Camera::main()->screenToWorld(eng::Vec3(screen)); }
};

// Counts touch sessions: how often the number of colliders touching it goes from none to some.
class TouchCounter : public eng::Component {
 public:
  // Colliders in contact right now. It has to return to 0 before another begin counts as a new
  // session.
  int touching = 0;
  int sessions = 0;
  void onTriggerBegin(const eng::Contact&) override {
    // Tests the value from before the increment. If two colliders arrive one after the other, the
    // first takes touching from 0 to 1 and opens a session, the second takes it to 2 and opens
    // none; both must end before the next begin opens another.
    if (touching++ == 0) ++sessions;
  }
  void onTriggerEnd(const eng::Contact&) override { --touching; }
};

// Makes the class, its fields and its operations known by text name. The other components here are
// left out because the tests reach them through typed pointers.
ENG_COMPONENT(ScriptProbe) {
  t.field("target", &ScriptProbe::target);
  t.field("list", &ScriptProbe::list);
  t.op("Open", &ScriptProbe::Open);
  t.op("Close", &ScriptProbe::Close);
}

int gLevel = 0;
// The initializer runs during static initialization, before any test, and is there for its side
// effect: it adds the global that "set game ScriptTestLevel" and "expect game ScriptTestLevel"
// use. Nothing reads the constant, hence maybe_unused.
[[maybe_unused]] const bool gLevelRegistered = [] {
  eng::Registry::addGlobal("ScriptTestLevel", {[] { return std::to_string(gLevel); },
                                               [](const std::string& v) {
                                                 try {
                                                   // stoi throws on text with no leading number or a
                                                   // value outside int, and it does so before the
                                                   // assignment, so a rejected value leaves the old
                                                   // level in place and the setter returns false.
                                                   gLevel = std::stoi(v);
                                                   return true;
                                                 } catch (...) {
                                                   return false;
                                                 }
                                               }});
  return true;
}();

// Creation order matters to callers, since lookups by name, tag and button take the first match in
// scene order.
eng::GameObject* add(eng::Scene& s, const std::string& name, eng::GameObject* parent = nullptr, bool active = true) {
  eng::GameObject* o = s.createObject(name, parent);
  o->setActive(active);
  return o;
}

// Gives the object the shared tag "Hit" and varies what can rule it out as a tag target.
// colliderOn has no effect when collider is false.
eng::GameObject* tagged(eng::Scene& s, const std::string& name, bool active, bool collider, bool colliderOn) {
  eng::GameObject* o = add(s, name, nullptr, active);
  o->setTag("Hit");
  if (collider) o->addComponent<eng::BoxCollider>()->setEnabled(colliderOn);
  return o;
}

// Binds one click to an operation of the probe, by class and operation name. An empty arg stands
// for an operation called without a value, as with Close.
eng::GameObject* button(eng::Scene& s, const std::string& name, eng::GameObject* probe, const std::string& op,
                        eng::OpArg arg, bool active = true) {
  eng::GameObject* o = add(s, name, nullptr, active);
  o->addComponent<eng::Button>()->onClick.push_back({probe, "ScriptProbe", op, arg});
  return o;
}

std::unique_ptr<eng::Scene> buildStart() {
  auto s = std::make_unique<eng::Scene>("Start");
  eng::GameObject* camera = add(*s, "Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<eng::Camera>();
  eng::GameObject* group = add(*s, "Group");
  // Two objects share a name, and the nested one is created first. A depth-first search meets it
  // before the one at the root, while a level-by-level search would meet the root one first; the
  // tags tell them apart.
  add(*s, "Twin", group)->setTag("first");
  add(*s, "Twin")->setTag("second");
  eng::GameObject* box = add(*s, "Box");
  box->setLocalPosition({1, 2, 0});
  eng::GameObject* hidden = add(*s, "Hidden", nullptr, false);
  // The three unsuitable objects come before HitOn, so a search that missed one of the rules would
  // stop too early and return the wrong name.
  tagged(*s, "HitAsleep", false, true, true);
  tagged(*s, "HitBare", true, false, false);
  tagged(*s, "HitOff", true, true, false);
  tagged(*s, "HitOn", true, true, true);
  eng::GameObject* probeObject = add(*s, "Probe");
  auto* probe = probeObject->addComponent<ScriptProbe>();
  probe->target = box;
  // One empty element, one inactive object and one active object, so indexes 0 and 1 cover an
  // empty and an inactive result, and index 3 is just past the end.
  probe->list = {nullptr, hidden, box};
  button(*s, "OpenTwo", probeObject, "Open", 2);
  // The inactive button precedes the active one with the same binding, so taking the first binding
  // without looking at activity would give CloseAsleep.
  button(*s, "CloseAsleep", probeObject, "Close", {}, false);
  button(*s, "CloseAwake", probeObject, "Close", {});
  return s;
}

// A brush with a tip on a child object, and a patch of dirt to scrub.
std::unique_ptr<eng::Scene> buildScrub() {
  auto s = std::make_unique<eng::Scene>("Scrub");
  add(*s, "Main Camera")->addComponent<eng::Camera>();
  eng::GameObject* brush = add(*s, "Brush");
  brush->setLocalPosition({-3, 0, 0});
  brush->addComponent<eng::BoxCollider>()->size = {1, 0.5f};
  brush->addComponent<FollowPointer>();
  eng::GameObject* tip = add(*s, "Tip", brush);
  // Puts the tip at -2.2 while the brush is at -3. Bringing the tip to the dirt at 2 must
  // therefore leave the brush at 1.2; aligning the brush itself would put the tip at 2.8.
  tip->setLocalPosition({0.8f, 0, 0});
  tip->addComponent<eng::BoxCollider>()->size = {0.2f, 0.2f};
  eng::GameObject* dirt = add(*s, "Dirt");
  dirt->setLocalPosition({2, 0, 0});
  // As a trigger the dirt reports contacts through the begin and end callbacks that TouchCounter
  // counts.
  dirt->addComponent<eng::BoxCollider>()->isTrigger = true;
  dirt->addComponent<TouchCounter>();
  return s;
}

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Leaves the engine unstarted so that a test can choose its scene and the way it starts. The
  // process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  void SetUp() override {
    eng::Log::setEcho(false);
    data_ = std::filesystem::temp_directory_path() / ("script_runner_" + std::to_string(::getpid()));
    eng::EngineConfig config;
    config.loadSceneList = false;
    config.dataDir = data_.string();
    engine_ = std::make_unique<eng::Engine>(config);
    // The list decides which names can be loaded: "Nowhere" is missing from it, so loading it
    // fails, while "Other" is listed and gets an empty scene from the builder.
    engine_->scenes().setSceneList({"Start", "Other", "Scrub"});
    engine_->scenes().setBuilder([](const std::string& name) {
      if (name == "Start") return buildStart();
      if (name == "Scrub") return buildScrub();
      return std::make_unique<eng::Scene>(name);
    });
  }
  void TearDown() override {
    // The engine goes first, so it is no longer running on its data folder when that is deleted.
    // remove_all accepts a folder that was never created.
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
  // Turns a target word into a short text to compare: the object's name, with "/first" or
  // "/second" added for the twins, or "-" when nothing is found. A word that fails to parse also
  // fails the test, so "-" in a passing test means a valid word without a match.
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
  EXPECT_EQ(named("button:ScriptProbe.Open(2)"), "OpenTwo");
  // Without a value the word matches a binding whatever its argument, whereas Open(3) must match
  // the bound value and so misses the button bound with 2.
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
  // Mixes passing and failing commands, since a failure must be reported and the script must still
  // go on to its last line. The getter returns "4" and the check is written 4.0, so its pass
  // depends on comparing numbers, not text.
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
  // A failure line is made of the script name given to the parser, the line number, the command as
  // written and the reason.
  EXPECT_NE(report.find("t.play:4: expect active Hidden: Hidden is inactive\n"), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:6: tap Hidden: Hidden is inactive\n"), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:7: tap Nobody: no object named \"Nobody\"\n"), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:10: "), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:13: "), std::string::npos) << report;
  EXPECT_NE(report.find("t.play:19: "), std::string::npos) << report;
  EXPECT_NE(report.find("halfway there\n"), std::string::npos) << report;
  // Searching backwards from size - 2 skips the final newline and finds the one before it, which
  // leaves the last line alone. The 9 passes are the expect and until lines that held; set, wait,
  // note and a successful load add nothing, yet the failed taps, set and load count among the 6
  // failures.
  EXPECT_EQ(report.substr(report.rfind('\n', report.size() - 2) + 1), "9 passed, 6 failed\n") << report;
  // The status is 1 however many commands failed, not the number of failures.
  EXPECT_EQ(runner.exitStatus(), 1);
  // Failed gestures take no time; wait 0.5 is 30 frames, the until 10 more, the failing until 6.
  EXPECT_EQ(eng::Time::frameCount(), 46);
  EXPECT_EQ(gLevel, 4);
}

// A driver of its own (the web page) runs the frames that play() stops for: one per step, exactly those that
// run() would run, with the checks between them seeing each frame's results.
TEST_F(ScriptRunnerTest, PlayStopsBeforeEachFrameAndTheDriverRunsIt) {
  auto parsed = eng::ScriptParser::parse("tap Box\nwait 0.1\nexpect logged \"probe frame 8\"\n", "t.play");
  ASSERT_TRUE(parsed.ok());
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  eng::ScriptSteps steps = runner.play("Start");
  long long frames = 0;
  // next() returns true when a frame is due and false once the script is over. The final check
  // runs inside the ninth call, after the eighth frame has logged its line, and that call returns
  // false.
  while (steps.next()) {
    EXPECT_EQ(eng::Time::frameCount(), frames) << "a step must leave its frame to the driver";
    engine_->frame();
    ++frames;
  }
  EXPECT_EQ(frames, 8);  // the tap's two frames, then six for wait 0.1
  EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
  EXPECT_FALSE(steps.next());
}

// The engine's log keeps only its latest lines; a script's logged checks still see every line since it began.
TEST_F(ScriptRunnerTest, LoggedSeesEveryLineThoughTheLogKeepsOnlyTheLatest) {
  // Two seconds more than it takes to fill the log at one line a frame. If the limit were 600
  // lines, the wait would be 12 seconds, or 720 frames, and the 120 oldest lines would have been
  // dropped.
  const float seconds = static_cast<float>(eng::Log::kKeptLines) / 60 + 2;  // a probe line each frame
  auto parsed = eng::ScriptParser::parse("wait " + std::to_string(seconds) + "\nexpect logged \"probe frame 1\"\n", "t.play");
  ASSERT_TRUE(parsed.ok());
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  runner.run("Start");
  EXPECT_EQ(runner.exitStatus(), 0) << out.str();
  // These two checks confirm the setup: the log really is full and its oldest kept line is no
  // longer the probe's first.
  EXPECT_EQ(eng::Log::lines().size(), eng::Log::kKeptLines);
  EXPECT_NE(eng::Log::lines().front().text, "probe frame 1");
}

TEST_F(ScriptRunnerTest, PassingScriptExitsZeroAndStartsAtTheGivenScene) {
  // "within 0" leaves no time for a frame, so the until passes only because its condition already
  // holds when it is reached. The network command is not a check and stays out of the pass count.
  auto parsed = eng::ScriptParser::parse("expect scene Other\nuntil scene Other within 0\nnetwork off\n", "t.play");
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  EXPECT_TRUE(engine_->platform().device().isNetworkReachable());  // headless runs start reachable
  runner.run("Other");
  EXPECT_EQ(out.str(), "2 passed, 0 failed\n");
  EXPECT_EQ(runner.exitStatus(), 0);
  EXPECT_FALSE(engine_->platform().device().isNetworkReachable());
}

TEST_F(ScriptRunnerTest, ScreenshotsStayInsideTheOutputFolder) {
  auto parsed = eng::ScriptParser::parse("screenshot shots/in.png\nscreenshot ../out.png\nscreenshot shots/../../up.png\n",
                                         "t.play");
  std::ostringstream out;
  // The output folder is one level below the test's own, so a path that climbs out by one level
  // would land in data_, where the test can look for it. The third path goes down once and up
  // twice, which also ends there.
  const std::filesystem::path shots = data_ / "shots";
  eng::ScriptRunner runner(*engine_, parsed.script, shots.string(), out);
  runner.run("Start");
  EXPECT_TRUE(std::filesystem::exists(shots / "shots" / "in.png"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "out.png"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "up.png"));
  EXPECT_EQ(runner.exitStatus(), 1);
  // The screenshot that is saved adds no pass, so the summary shows just the two refused paths.
  EXPECT_NE(out.str().find("0 passed, 2 failed"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, GesturesMoveThePointerOneStepPerFrame) {
  engine_->start("Start");
  // Added after the start and before the first command, so entry 0 is the frame of the press.
  auto* probe = engine_->scenes().find("Box")->addComponent<PointerProbe>();
  auto parsed = eng::ScriptParser::parse(
      "press screen:100,200\n"
      "move screen:400,200 over 0.5\n"
      "release\n"
      "tap screen:7,8\n"
      "drag screen:10,10 to screen:70,10 over 0.1 hold 0.1\n"
      "key escape\n",
      "t.play");
  ASSERT_TRUE(parsed.ok());
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  // Commands are executed one at a time by index, which lets the test inspect the input between
  // them.
  const auto& c = parsed.script.commands;
  eng::Input& input = engine_->input();

  runner.execute(c[0]);
  EXPECT_TRUE(input.primaryDown());
  EXPECT_EQ(input.primaryPosition(), (eng::Vec2{100, 200}));

  runner.execute(c[1]);  // 30 frames of 10 pixels each
  // One entry from the press and 30 from half a second of movement. The 300 pixels split into 10 a
  // frame, so entry 1 is at 110 and entry 30 at 400.
  ASSERT_EQ(probe->positions.size(), 31u);
  for (std::size_t i = 1; i <= 30; ++i) {
    EXPECT_NEAR(probe->positions[i].x, 100 + 10.0f * static_cast<float>(i), 0.01f) << "frame " << i;
    EXPECT_TRUE(probe->held[i]);
  }

  runner.execute(c[2]);
  // The release takes a frame of its own, entry 31, and keeps the pointer where the move left it.
  // The tap then fills entries 32 and 33.
  EXPECT_TRUE(input.primaryUp());
  EXPECT_FALSE(input.primaryHeld());
  EXPECT_EQ(input.primaryPosition(), (eng::Vec2{400, 200}));

  runner.execute(c[3]);  // down for one frame, then up
  ASSERT_EQ(probe->held.size(), 34u);
  EXPECT_TRUE(probe->held[32]);
  EXPECT_FALSE(probe->held[33]);
  EXPECT_EQ(probe->positions[32], (eng::Vec2{7, 8}));

  runner.execute(c[4]);  // press 1 frame, glide 6, hold 6, release 1
  // The drag adds 14 entries to the 34 before it: 34 is the press, 35 to 40 the glide, 41 to 46
  // the hold and 47 the release. The target is reached at entry 40, and the pointer is still held
  // at 46.
  ASSERT_EQ(probe->held.size(), 48u);
  EXPECT_EQ(probe->positions[34], (eng::Vec2{10, 10}));
  EXPECT_EQ(probe->positions[40], (eng::Vec2{70, 10}));
  EXPECT_TRUE(probe->held[46]);
  EXPECT_FALSE(probe->held[47]);

  runner.execute(c[5]);  // down this frame, up the next
  EXPECT_FALSE(input.keyDown(eng::Key::Escape));
  EXPECT_EQ(probe->held.size(), 50u);
  EXPECT_EQ(runner.failed(), 0);
}

TEST_F(ScriptRunnerTest, ScrubLeavesContactAndTouchesAgainOnEveryPass) {
  engine_->start("Scrub");
  auto parsed = eng::ScriptParser::parse(
      "press Brush\n"
      "bring Tip to Dirt\n"
      "wait 0.1\n"
      "scrub Dirt times 3\n"
      "wait 0.1\n"
      "scrub Dirt times 4 over 0.1\n"
      "wait 0.1\n",
      "t.play");
  ASSERT_TRUE(parsed.ok());
  std::ostringstream out;
  eng::ScriptRunner runner(*engine_, parsed.script, data_.string(), out);
  const auto& c = parsed.script.commands;
  auto* dirt = engine_->scenes().find("Dirt")->getComponent<TouchCounter>();
  eng::GameObject* tip = engine_->scenes().find("Tip");

  // Runs the press, the bring and the wait.
  for (int i = 0; i < 3; ++i) runner.execute(c[static_cast<std::size_t>(i)]);
  EXPECT_NEAR(tip->position().x, 2, 0.05f);  // the tip, not the grabbed brush, arrived
  EXPECT_EQ(dirt->sessions, 1);

  runner.execute(c[3]);  // off, across, across: two new touches, ending clear of the dirt
  runner.execute(c[4]);
  // The tip already rests on the dirt, so the first of the three passes just leaves it. The other
  // two each cross it once, taking the sessions from 1 to 3.
  EXPECT_EQ(dirt->sessions, 3);
  EXPECT_EQ(dirt->touching, 0);

  runner.execute(c[5]);  // quicker passes (6 frames each) still leave contact at each turn
  runner.execute(c[6]);
  // This scrub starts clear of the dirt, so all four passes cross it: 3 + 4 = 7. A turn made while
  // still in contact would merge two touches and give a lower count.
  EXPECT_EQ(dirt->sessions, 7);
  EXPECT_EQ(dirt->touching, 0);
  EXPECT_EQ(runner.failed(), 0) << out.str();
}

}  // namespace
