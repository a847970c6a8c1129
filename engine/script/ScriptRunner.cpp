#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/content/Registry.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptHost.h"

namespace eng {
namespace {

using Kind = ScriptCommand::Kind;

// How far past the target's edge a scrub pass goes, beyond the held tool's own reach: a fixed number of
// pixels plus a share of the target's width (and two frames of travel, see scrub()), so that contact surely
// ends before the next pass.
constexpr float kScrubMarginPixels = 12;
constexpr float kScrubMarginShare = 0.1f;

Vec2 lerp2(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

std::string formatSeconds(float seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& engine, const Script& script, std::string outDir, std::ostream& out)
    : engine_(engine),
      script_(script),
      outDir_(std::move(outDir)),
      out_(out),
      finder_(engine),
      checker_(engine, finder_, logged_) {
  Log::setSink([this](const LogLine& line) { logged_.push_back(line.text); });
}

ScriptRunner::~ScriptRunner() { Log::setSink(nullptr); }

void ScriptRunner::run(const std::string& startScene) {
  ScriptSteps steps = play(startScene);
  while (steps.next()) engine_.frame();
}

void ScriptRunner::execute(const ScriptCommand& c) {
  ScriptSteps steps = command(c);
  while (steps.next()) engine_.frame();
}

ScriptSteps ScriptRunner::play(std::string startScene) {
  engine_.start(startScene);
  for (const ScriptCommand& c : script_.commands) co_await command(c);
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
}

void ScriptRunner::report(const ScriptCommand& c, const std::string& why) {
  ++failed_;
  out_ << script_.file << ":" << c.line << ": " << c.source << ": " << why << "\n";
}

ScriptSteps ScriptRunner::command(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Tap: co_await tap(c); break;
    case Kind::Press: co_await press(c, 0); break;
    case Kind::Move: co_await move(c, 0); break;
    case Kind::Bring: co_await bring(c); break;
    case Kind::Release: co_await release(0); break;
    case Kind::Drag: co_await drag(c); break;
    case Kind::Scrub: co_await scrub(c); break;
    case Kind::Key: co_await key(); break;
    case Kind::FingerDown: co_await press(c, c.finger); break;
    case Kind::FingerMove: co_await move(c, c.finger); break;
    case Kind::FingerUp: co_await release(c.finger); break;
    case Kind::Wait: co_await advance(framesFor(c.seconds)); break;
    case Kind::Until: co_await until(c); break;
    case Kind::Expect: check(c); break;
    case Kind::SetGame: setGame(c); break;
    case Kind::SetSetting: engine_.settings().set(c.name, c.number); break;
    case Kind::Network: setNetwork(c.on); break;
    case Kind::Load: load(c); break;
    case Kind::Screenshot: screenshot(c); break;
    case Kind::Note: out_ << c.name << "\n"; break;
  }
}

// ---- time and checks

int ScriptRunner::framesFor(float seconds) const {
  return static_cast<int>(std::lround(seconds * engine_.config().headlessFrameRate));
}

ScriptSteps ScriptRunner::advance(int frames) {
  for (int i = 0; i < frames; ++i) co_await ScriptSteps::Frame{};
}

void ScriptRunner::check(const ScriptCommand& c) {
  if (auto why = checker_.failure(c.condition)) report(c, *why);
  else ++passed_;
}

ScriptSteps ScriptRunner::until(const ScriptCommand& c) {
  const int limit = framesFor(c.seconds);
  for (int frame = 0;; ++frame) {
    auto why = checker_.failure(c.condition);
    if (!why) {
      ++passed_;
      co_return;
    }
    if (frame >= limit) {
      report(c, "still not so after " + formatSeconds(c.seconds) + ": " + *why);
      co_return;
    }
    co_await ScriptSteps::Frame{};
  }
}

// ---- gestures

std::optional<Vec2> ScriptRunner::gesturePoint(const ScriptCommand& c, const ScriptTarget& t) {
  std::string why;
  if (!t.isPoint()) {
    GameObject* o = finder_.find(t, &why);
    if (o && !o->activeInHierarchy()) why = t.text + " is inactive";
    if (!o || !o->activeInHierarchy()) {
      report(c, why);
      return std::nullopt;
    }
  }
  auto p = finder_.screenPoint(t, &why);
  if (!p) report(c, why);
  return p;
}

void ScriptRunner::fingerDown(int finger, Vec2 at) {
  fingers_[finger] = {at, true};
  engine_.input().injectFinger(finger, true, at);
}

ScriptSteps ScriptRunner::tap(const ScriptCommand& c) {
  auto p = gesturePoint(c, c.target);
  if (!p) co_return;
  fingerDown(0, *p);
  co_await advance(1);
  co_await release(0);
}

ScriptSteps ScriptRunner::press(const ScriptCommand& c, int finger) {
  auto p = gesturePoint(c, c.target);
  if (!p) co_return;
  fingerDown(finger, *p);
  co_await advance(1);
}

ScriptSteps ScriptRunner::release(int finger) {
  Finger& f = fingers_[finger];
  if (f.down) engine_.input().injectFinger(finger, false, f.position);
  f.down = false;
  co_await advance(1);
}

// One step per frame along the straight line; a finger that is up only changes where it will next go down.
ScriptSteps ScriptRunner::glide(int finger, Vec2 to, float seconds) {
  Finger& f = fingers_[finger];
  const Vec2 from = f.position;
  const int steps = std::max(1, framesFor(seconds));
  for (int i = 1; i <= steps; ++i) {
    f.position = lerp2(from, to, static_cast<float>(i) / static_cast<float>(steps));
    if (f.down) engine_.input().injectFinger(finger, true, f.position);
    co_await advance(1);
  }
}

ScriptSteps ScriptRunner::move(const ScriptCommand& c, int finger) {
  if (auto p = gesturePoint(c, c.target)) co_await glide(finger, *p, c.seconds);
}

ScriptSteps ScriptRunner::bring(const ScriptCommand& c) {
  auto part = gesturePoint(c, c.target);
  if (!part) co_return;
  auto destination = gesturePoint(c, c.to);
  if (!destination) co_return;
  broughtPart_ = finder_.find(c.target);
  co_await glide(0, fingers_[0].position + (*destination - *part), c.seconds);
}

ScriptSteps ScriptRunner::drag(const ScriptCommand& c) {
  auto from = gesturePoint(c, c.target);
  if (!from) co_return;
  auto to = gesturePoint(c, c.to);
  if (!to) co_return;
  fingerDown(0, *from);
  co_await advance(1);
  co_await glide(0, *to, c.seconds);
  co_await advance(framesFor(c.hold));
  co_await release(0);
}

// Passes from side to side across the target. The reference point is the part last brought to something (a
// tool's tip), else the held object, else the pointer itself; each pass ends with the whole held object (all
// its colliders) clear of the target's bounds.
ScriptSteps ScriptRunner::scrub(const ScriptCommand& c) {
  if (!gesturePoint(c, c.target)) co_return;
  GameObject* target = finder_.find(c.target);
  auto box = finder_.screenBounds(*target);
  if (!box) {
    report(c, "no main camera to place " + c.target.text + " on the screen");
    co_return;
  }
  const Vec2 pointer = fingers_[0].position;
  GameObject* held = engine_.input().pressedObject();
  GameObject* part = broughtPart_ ? broughtPart_.get() : held;
  Vec2 reference = pointer;
  if (part)
    if (auto p = finder_.screenPoint(*part)) reference = *p;
  const Vec2 grip = pointer - reference;

  float reachLeft = 0, reachRight = 0;  // how far the held object extends beside the reference point
  if (held)
    if (auto tool = finder_.subtreeScreenBounds(*held)) {
      reachLeft = std::max(0.0f, reference.x - tool->min().x);
      reachRight = std::max(0.0f, tool->max().x - reference.x);
    }
  // Besides the fixed margin, two frames' worth of travel: the tool then stays clear for a few frames at
  // each turn, so at least one physics step sees it off the target even when the passes are fast.
  const float travel = box->size().x + reachLeft + reachRight;
  const float perFrame = travel / static_cast<float>(std::max(1, framesFor(c.seconds)));
  const float margin = kScrubMarginPixels + kScrubMarginShare * box->size().x + 2 * perFrame;
  const float rightOf = box->max().x + reachLeft + margin;
  const float leftOf = box->min().x - reachRight - margin;

  bool goRight = reference.x <= box->center.x;
  for (int pass = 0; pass < c.times; ++pass) {
    Vec2 end{(goRight ? rightOf : leftOf) + grip.x, box->center.y + grip.y};
    co_await glide(0, end, c.seconds);
    goRight = !goRight;
  }
}

ScriptSteps ScriptRunner::key() {
  engine_.input().injectKey(Key::Escape, true);
  co_await advance(1);
  engine_.input().injectKey(Key::Escape, false);
  co_await advance(1);
}

// ---- set-up and output

void ScriptRunner::setGame(const ScriptCommand& c) {
  const GlobalField* field = Registry::global(c.name);
  if (!field || !field->set) report(c, "no game field " + c.name);
  else if (!field->set(c.value)) report(c, "\"" + c.value + "\" does not fit game field " + c.name);
}

void ScriptRunner::load(const ScriptCommand& c) {
  if (!engine_.scenes().canOpen(c.name)) {
    report(c, "no scene " + c.name + " in the scene list");
    return;
  }
  engine_.scenes().loadNow(c.name);
}

void ScriptRunner::screenshot(const ScriptCommand& c) {
  namespace fs = std::filesystem;
  const fs::path name = fs::path(c.name).relative_path();
  // The picture goes under the output folder: a name that climbs out of it writes nothing.
  if (name.empty() || std::any_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; })) {
    report(c, "screenshot \"" + c.name + "\" is not a file inside the output folder");
    return;
  }
  fs::path file = fs::path(outDir_) / name;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error || !engine_.renderer().screenshot(file.string())) report(c, "could not write " + file.string());
}

// From now on the device reports this, whatever the machine's interfaces say.
void ScriptRunner::setNetwork(bool reachable) { engine_.platform().device().setNetworkOverride(reachable); }

}  // namespace eng
