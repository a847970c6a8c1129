#pragma once
// ClipPlayback: the playing position in one clip, shared by Animator and AnimationPlayer.
//
// Time and events. start() puts the time at 0 and opens a pass; each advance(dt) moves the time on by dt and
// calls, in time order, the events it passed: those with from < time <= to, and also time == from when the pass
// has just opened. So every event fires exactly once per pass: an event at 0 in the first advance after
// start() (or after a loop wraps), an event at the length in the advance that reaches the end. A looping clip
// wraps at its length and opens a new pass (several in one advance when dt is longer than the clip); a
// non-looping clip stops at its length and holds there (running() turns false).
//
// Events run on the components of the owner's object. If one of them restarts this playback (an event that
// plays another state), switches the owner off or destroys it, the rest of that advance is dropped.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

class Component;
class GameObject;

class ClipPlayback {
 public:
  // Where a relative clip's target stood when the playback started.
  struct Pose {
    Vec3 position, scale;
    float rotation = 0;
  };

  void start(std::shared_ptr<AnimationClip> clip);
  void stop() { running_ = false; }

  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  float time() const { return time_; }
  bool running() const { return running_; }
  // Changes at every start(): tells a caller that an event restarted the playback.
  std::uint64_t generation() const { return generation_; }

  // Moves the time on by `dt` seconds and fires the events passed. False when the owner went away or was
  // switched off during an event (nothing more may be written for it this frame).
  bool advance(float dt, Component& owner);
  // Writes the clip's values at the current time onto `root` (the animated object) and its descendants. A
  // relative clip's first sample after start() takes each target's pose as the one its keys move from.
  void sample(GameObject& root);

 private:
  // Fires the events in [from, to] (from excluded unless includeFrom). False when advancing must stop.
  bool fireEvents(float from, float to, bool includeFrom, Component& owner);
  static void callOnObject(GameObject& object, const AnimationEvent& event, const std::string& clipName);

  std::shared_ptr<AnimationClip> clip_;
  std::vector<Pose> from_;  // a relative clip's starting pose, by curve (empty until its first sample)
  float time_ = 0;
  bool running_ = false;
  bool passOpen_ = false;  // events at exactly time_ are still due
  std::uint64_t generation_ = 0;
};

}  // namespace eng
