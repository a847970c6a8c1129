#pragma once
// ScriptRunner: plays a parsed script against the engine, frame by frame, as a child at the screen would.
//
// Every gesture takes game time (at least one frame); input is injected and arrives at the next frame's input
// step. Each `expect` and `until` is one check; a gesture on a missing or inactive target, and a set-up command
// that cannot be done, fail as a check and the script goes on. Each failure prints "FILE:LINE: ..." and the run
// ends with "N passed, N failed". The work is a coroutine (ScriptSteps) that stops before every frame: run()
// runs the frames one after another; play() hands the steps to a driver of its own (the web page, which runs a
// few frames per animation frame of the browser). Both give the same frames in the same order.
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/script/ConditionChecker.h"
#include "engine/script/ScriptCommand.h"
#include "engine/script/ScriptSteps.h"
#include "engine/script/TargetFinder.h"

namespace eng {

class ScriptHost;
class GameObject;

class ScriptRunner {
 public:
  // Screenshots are written under `outDir`; failures, notes and the summary go to `out`.
  ScriptRunner(ScriptHost& engine, const Script& script, std::string outDir, std::ostream& out);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Opens `startScene` (the first of the scene list when empty), runs every command and prints the summary.
  // Bad content met on the way (ContentError) is not caught.
  void run(const std::string& startScene = "");
  // The same work, stopped before each frame: every next() that returns true wants one engine frame run.
  ScriptSteps play(std::string startScene = "");
  // One command with its frames, for callers that step through a script themselves (the engine must have started).
  void execute(const ScriptCommand& c);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int exitStatus() const { return failed_ > 0 ? 1 : 0; }

 private:
  struct Finger {
    Vec2 position;
    bool down = false;
  };

  ScriptSteps command(const ScriptCommand& c);
  void check(const ScriptCommand& c);
  ScriptSteps until(const ScriptCommand& c);
  void report(const ScriptCommand& c, const std::string& why);

  // ---- gestures
  ScriptSteps tap(const ScriptCommand& c);
  ScriptSteps press(const ScriptCommand& c, int finger);
  ScriptSteps move(const ScriptCommand& c, int finger);
  ScriptSteps bring(const ScriptCommand& c);
  ScriptSteps release(int finger);
  ScriptSteps drag(const ScriptCommand& c);
  ScriptSteps scrub(const ScriptCommand& c);
  ScriptSteps key();
  // Where a gesture goes: nullopt (reported as a failed check) for a missing or inactive target.
  std::optional<Vec2> gesturePoint(const ScriptCommand& c, const ScriptTarget& t);
  void fingerDown(int finger, Vec2 at);
  ScriptSteps glide(int finger, Vec2 to, float seconds);

  // ---- set-up and output
  void setGame(const ScriptCommand& c);
  void load(const ScriptCommand& c);
  void screenshot(const ScriptCommand& c);
  void setNetwork(bool reachable);

  ScriptSteps advance(int frames);
  int framesFor(float seconds) const;

  ScriptHost& engine_;
  const Script& script_;
  std::string outDir_;
  std::ostream& out_;
  std::vector<std::string> logged_;
  TargetFinder finder_;
  ConditionChecker checker_;
  std::map<int, Finger> fingers_;  // finger 0 is the primary pointer
  Handle<GameObject> broughtPart_;  // the part named by the last `bring`, the tool's contact point for `scrub`
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace eng
