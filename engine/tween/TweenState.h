#pragma once
// TweenState: one running tween: its track, timing, loops and callbacks, and how far it has got. Shared by the
// TweenManager, which advances it each frame, and the TweenRefs handed to callers, which configure it.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace eng {

struct TweenState {
  TweenState(Object& target, TweenTrack track, float seconds);

  // ---- configuration
  Handle<Object> target;
  TweenTrack track;
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  EaseParams easeParams;
  int loops = 1;  // passes in all; -1 endless
  LoopType loopType = LoopType::Restart;
  bool ignoreGameSpeed = false;
  bool relative = false;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  const void* owner = nullptr;  // the scene it was made in (identity only; never dereferenced)

  // ---- progress
  double waited = 0;   // delay time so far
  double elapsed = 0;  // time into the current pass
  int passesDone = 0;
  bool started = false;
  bool paused = false;
  bool killed = false;
  bool completed = false;

  bool over() const { return killed || completed; }
  // The target is destroyed, or its destruction is pending at the end of this frame.
  bool targetGone() const;
  // Moves the tween on by `dt` seconds of its own clock; start and completion callbacks may run.
  void advance(double dt);
  // Jumps to the end of the last pass and completes (a kill with completion).
  void finish();

 private:
  bool begin();
  bool passForward(int pass) const { return loopType == LoopType::Restart || pass % 2 == 0; }
  void writeAt(double fraction, bool forward);
  void complete(bool forward);
};

}  // namespace eng
