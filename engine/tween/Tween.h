#pragma once
// Tweens: animate a property of an object from its current value to a target over a duration.
//
//   eng::Tween::move(tool, {5, 0, 0}, 0.5f).ease(eng::Ease::OutBack).onComplete([this] { ... });
//
// Rules: a tween reads its start value when it starts (after its delay); it completes when its elapsed time
// reaches its duration and writes its exact end value once; a zero-length tween applies its end value on its
// first update; an endless loop (loops(-1)) never completes (only a kill ends it); killing or creating tweens
// from inside a callback is safe; a tween whose target is destroyed (also during its delay, and also when its
// destruction is only pending until the end of the frame) stops without calling back.
//
// Time: game-time tweens advance by the frame's game delta, so game speed 0 freezes them (they still start,
// and a zero-length one still completes, but nothing moves); ignoreGameSpeed() tweens use real time. A tween
// created during a frame first moves in that frame's tween step (step 7 of Engine.h), or in the next one when
// it was created from a tween callback.
//
// Loops: loops(n) runs n passes in all (the default is 1). Restart jumps back to the start value for each
// pass; yoyo runs every second pass backwards along the same curve, so loops(2, Yoyo) goes there and back
// and ends on the start value. Start and completion callbacks run once per tween, not per pass.
//
// Ease: kDefaultEase (out-quad) unless one is named. Elastic eases take an amplitude (below 1 acts as 1, with
// the phase a quarter period) and a period in seconds of the tween's time (0: 0.3 of the duration, 0.45 for
// in-out); back eases take the overshoot in place of the amplitude (default 1.70158).
//
// Targets are held as Handles: a tween touches its target (and the target's fields) only while the handle reads
// alive, so it never touches a destroyed object.
//
// Ownership: a tween belongs to the scene that was running when it was made (in its scripts' hooks, contacts,
// callbacks or teardown). When that scene unloads, its tweens stop silently and their callbacks are dropped,
// also those on an object kept across loads: a completion never calls into a scene script that is gone.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// The way round for rotation tweens (`to` is the angle asked for, `from` the angle at the start):
//   Fast           from to `to` directly, but never more than one turn: whole extra turns are dropped
//                  (0 to 270 turns +270, 0 to 370 turns +10, 0 to -90 turns -90);
//   FastBeyond360  from to `to` directly, whole turns included (0 to 720 spins twice);
//   Shortest       the shorter way, never more than half a turn; exactly half a turn (180 or -180 degrees
//                  apart, also after whole turns) goes the positive way, counter-clockwise.
// Every mode ends on exactly the angle asked for, which is where the path ends or a whole turn from it. A
// relative rotation turns by exactly the amount given, whatever the mode.
enum class RotateMode { Fast, FastBeyond360, Shortest };

class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

  TweenRef& ease(Ease e);
  // Elastic: amplitude and period in seconds (0 = 0.3 of the duration). Back: `amplitude` is the overshoot.
  TweenRef& ease(Ease e, float amplitude, float period);
  TweenRef& delay(float seconds);
  TweenRef& loops(int count, LoopType type = LoopType::Restart);  // -1: endless; 0 counts as 1
  TweenRef& onStart(std::function<void()> fn);     // after the delay, when the start value has been read
  TweenRef& onComplete(std::function<void()> fn);  // after the exact end value has been written
  TweenRef& ignoreGameSpeed(bool ignore = true);
  TweenRef& relative(bool rel = true);  // the target is added to the start value

  void kill();
  // Not yet completed, killed or stopped by the loss of its target (a paused tween is active).
  bool active() const;
  bool completed() const;

  // In a timed sequence, `co_await tween.finished();` waits for the tween's end: the sequence resumes inside
  // the tween step of the frame the tween completes, just after its own completion callback, which is when a
  // callback chained with onComplete would run. An empty or no longer active tween does not wait (a step on an
  // object the scene lacks goes straight on). A tween that stops without completing (its target went, a kill
  // without completion) never resumes the sequence, which then goes with its owner.
  struct Finished {
    std::shared_ptr<TweenState> state;
    bool await_ready() const noexcept;
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
  };
  Finished finished() const { return {active() ? state_ : nullptr}; }

 private:
  std::shared_ptr<TweenState> state_;
};

class Tween {
 public:
  static TweenRef move(GameObject& o, Vec3 to, float seconds);
  static TweenRef moveX(GameObject& o, float to, float seconds);
  static TweenRef moveY(GameObject& o, float to, float seconds);
  static TweenRef moveLocal(GameObject& o, Vec3 to, float seconds);
  static TweenRef moveLocalX(GameObject& o, float to, float seconds);
  static TweenRef moveLocalY(GameObject& o, float to, float seconds);
  static TweenRef rotate(GameObject& o, float toDegrees, float seconds, RotateMode mode = RotateMode::Fast);
  static TweenRef rotateLocal(GameObject& o, float toDegrees, float seconds, RotateMode mode = RotateMode::Fast);
  // Uniform scale sets the x and y of the local scale (z, which a 2D object never shows, is left alone).
  static TweenRef scale(GameObject& o, float to, float seconds);
  static TweenRef scale(GameObject& o, Vec3 to, float seconds);
  static TweenRef scaleX(GameObject& o, float to, float seconds);
  static TweenRef scaleY(GameObject& o, float to, float seconds);
  // The colour, the alpha and the fill amount of whatever draws with public `color` and `fillAmount` fields
  // (SpriteRenderer, Image, Text): field tweens on them, targeted at the drawing component.
  template <class Drawn>
  static TweenRef color(Drawn& drawn, Color to, float seconds) { return field(drawn, drawn.color, to, seconds); }
  template <class Drawn>
  static TweenRef fade(Drawn& drawn, float alpha, float seconds) { return fadeField(drawn, drawn.color, alpha, seconds); }
  template <class Drawn>
  static TweenRef fill(Drawn& drawn, float to, float seconds) { return field(drawn, drawn.fillAmount, to, seconds); }
  // World position to `to`, hopping `jumps` times up to `height` above the straight path. The ease shapes the
  // straight path; the hops share the time equally, each a parabola.
  static TweenRef jump(GameObject& o, Vec3 to, float height, int jumps, float seconds);
  // The same in local position.
  static TweenRef jumpLocal(GameObject& o, Vec3 to, float height, int jumps, float seconds);
  // A float from `from` to `to`, handed to `set` each update (targeted at `owner`: stops when it goes).
  static TweenRef value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
  // A float or colour field of `owner` (a member of it, or anything that lives exactly as long), to `to`;
  // fadeField moves only the alpha.
  static TweenRef field(Object& owner, float& value, float to, float seconds);
  static TweenRef field(Object& owner, Color& value, Color to, float seconds);
  static TweenRef fadeField(Object& owner, Color& value, float alpha, float seconds);

  // Every tween on `target` (an object, a renderer, an image or a value tween's owner), by identity: the
  // tweens of an object's renderer are not the object's. A kill with `complete` writes each tween's end value
  // and calls its completion.
  static void kill(const Object& target, bool complete = false);
  // A paused tween keeps its place (also in its delay) until resumed; it never completes while paused.
  static void pause(const Object& target);
  static void resume(const Object& target);
  static void killAll();
  static int countOn(const Object& target);
};

}  // namespace eng
