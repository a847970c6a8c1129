/*
 * Keeps the single clock that every caller of Time reads. beginFrame() moves it on, and the other
 * setters change only the speed or the reported step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {
namespace {

struct TimeState {
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double realTime = 0;
  float scale = 1;
  long long frames = 0;
  float reportingStep = 0;  // > 0 while contacts of a physics step are reported
};

TimeState& state() {
  static TimeState s;
  return s;
}

}  // namespace

// Only deltaTime() switches to the physics step; time() keeps its frame value.
float Time::deltaTime() { return state().reportingStep > 0 ? state().reportingStep : state().delta; }
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
double Time::time() { return state().time; }
double Time::realTime() { return state().realTime; }
float Time::timeScale() { return state().scale; }
void Time::setTimeScale(float speed) { state().scale = std::max(0.0f, speed); }
long long Time::frameCount() { return state().frames; }

void Time::beginFrame(float realDelta) {
  TimeState& s = state();
  s.unscaledDelta = realDelta;
  // At speed 0.5 a real delta of 0.02 adds 0.01 to game time and 0.02 to real time. A speed set
  // during a frame counts from the next one.
  s.delta = realDelta * s.scale;
  s.time += s.delta;
  s.realTime += realDelta;
  ++s.frames;
}

void Time::reset() { state() = TimeState{}; }

void Time::setFixedStepReporting(float seconds) { state().reportingStep = std::max(0.0f, seconds); }

}  // namespace eng
