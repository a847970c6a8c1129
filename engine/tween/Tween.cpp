/*
 * Turns calls such as Tween::move into running animations. Each factory describes a property as a
 * TweenTrack, a reader and a writer plus the end value, and launch wraps it in a TweenState that
 * the running TweenManager and the returned TweenRef share. Chained setters change that shared
 * state, and the manager advances it no sooner than its next update, so settings made straight
 * after the call are in place before the start value is read. The tracks hold raw pointers, which
 * TweenState guards by checking the target before it reads or writes.
 */
#include "engine/tween/Tween.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Running.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace eng {
namespace {

using Values = TweenTrack::Values;
using VecGetter = Vec3 (GameObject::*)() const;
using VecSetter = void (GameObject::*)(Vec3);

// Throws std::logic_error when no manager is running, so every Tween call needs one, the kill and
// count calls included.
TweenManager& tweens() {
  TweenManager* running = Running<TweenManager>::get();
  if (!running) throw std::logic_error("no tween manager");
  return *running;
}

TweenRef launch(Object& target, TweenTrack track, float seconds) {
  auto state = std::make_shared<TweenState>(target, std::move(track), seconds);
  // add() only queues the state and stamps its owner; no value is read or written here.
  tweens().add(state);
  return TweenRef(state);
}

float axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
// The conditional yields a reference to the chosen member, so the assignment lands in `v` itself;
// an index other than 0 or 1 means z.
void setAxis(Vec3& v, int i, float value) { (i == 0 ? v.x : i == 1 ? v.y : v.z) = value; }

// Some axes of a vector property (position, local position, local scale). Each write reads the property
// afresh and replaces only its own axes, so tweens of different axes of one object can run side by side.
TweenTrack axesTrack(GameObject& o, VecGetter get, VecSetter set, std::initializer_list<int> axisList, Vec3 to) {
  // Room for three axes, so `axisList` may name no more; `count` tells how many slots are in use.
  std::array<int, 3> axes{};
  int count = 0;
  for (int a : axisList) axes[static_cast<std::size_t>(count++)] = a;
  // Values are packed by slot, not by axis: moveY to 5 gives axes[0] = 1 and target[0] = 5.
  Values target{};
  for (int i = 0; i < count; ++i) target[static_cast<std::size_t>(i)] = axis(to, axes[static_cast<std::size_t>(i)]);
  GameObject* obj = &o;
  auto read = [obj, get, axes, count] {
    Values v{};
    Vec3 p = (obj->*get)();
    for (int i = 0; i < count; ++i) v[static_cast<std::size_t>(i)] = axis(p, axes[static_cast<std::size_t>(i)]);
    return v;
  };
  auto write = [obj, get, set, axes, count](const Values& v) {
    Vec3 p = (obj->*get)();
    // With the object at (2, 7, 0), a moveX value of 3 stores (3, 7, 0), keeping the y another
    // tween may just have written.
    for (int i = 0; i < count; ++i) setAxis(p, axes[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]);
    (obj->*set)(p);
  };
  return TweenTrack(count, read, write, target);
}

TweenTrack rotationTrack(GameObject& o, float (GameObject::*get)() const, void (GameObject::*set)(float),
                         float to, RotateMode mode) {
  GameObject* obj = &o;
  TweenTrack track(
      1, [obj, get] { return Values{(obj->*get)()}; }, [obj, set](const Values& v) { (obj->*set)(v[0]); },
      Values{to});
  // The mode goes to the track because the way round depends on the start angle, which is not
  // known until the tween starts.
  track.setRotation(mode);
  return track;
}

// Keeps the address of `value`, so the float must live as long as the object the tween is launched
// on; only that object is checked.
TweenTrack floatTrack(float& value, float to) {
  float* p = &value;
  return TweenTrack(1, [p] { return Values{*p}; }, [p](const Values& v) { *p = v[0]; }, Values{to});
}

// Writes all four channels on each update, so of a colour tween and a fade on the same colour, the
// one created later sets the alpha.
TweenTrack colorTrack(Color& value, Color to) {
  Color* p = &value;
  return TweenTrack(
      4, [p] { return Values{p->r, p->g, p->b, p->a}; }, [p](const Values& v) { *p = {v[0], v[1], v[2], v[3]}; },
      Values{to.r, to.g, to.b, to.a});
}

TweenTrack jumpTrack(GameObject& o, VecGetter get, VecSetter set, Vec3 to, float height, int jumps) {
  TweenTrack track = axesTrack(o, get, set, {0, 1, 2}, to);
  track.setJump(height, jumps);
  return track;
}

}  // namespace

// ---- TweenRef

TweenRef& TweenRef::ease(Ease e) {
  // An empty TweenRef ignores its setters, so a chain on one is harmless. Only the curve changes
  // here; parameters from an earlier three-argument call stay.
  if (state_) state_->ease = e;
  return *this;
}

// The second argument is stored as both amplitude and overshoot, so one call serves elastic and
// back curves. A period of 0.2 s on a 0.5 s tween is stored as 0.4; a period or duration of zero
// stores 0, which selects the default period.
TweenRef& TweenRef::ease(Ease e, float amplitude, float period) {
  if (!state_) return *this;
  state_->ease = e;
  state_->easeParams.amplitude = amplitude;
  state_->easeParams.overshoot = amplitude;
  // Ease curves work on the 0..1 fraction of the pass, so a period in seconds becomes a share of it.
  state_->easeParams.period = state_->duration > 0 && period > 0 ? period / state_->duration : 0;
  return *this;
}

TweenRef& TweenRef::delay(float seconds) {
  if (state_) state_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenRef& TweenRef::loops(int count, LoopType type) {
  if (!state_) return *this;
  // Any negative count becomes -1, which TweenState runs endlessly, and 0 becomes a single pass.
  state_->loops = count < 0 ? -1 : count == 0 ? 1 : count;
  state_->loopType = type;
  return *this;
}

TweenRef& TweenRef::onStart(std::function<void()> fn) {
  if (state_) state_->onStart = std::move(fn);
  return *this;
}

// The state is null when finished() found the tween inactive; over() is asked again because the
// tween may have ended between that call and the await.
bool TweenRef::Finished::await_ready() const noexcept { return !state || state->over(); }

// Wraps whatever completion callback is stored at this moment. Setting onComplete afterwards
// replaces the wrapper and the wake with it, so the sequence would not resume.
void TweenRef::Finished::await_suspend(Sequence::Handle h) const {
  auto wake = std::make_shared<SequenceWake>();
  WaitWoken{wake}.await_suspend(h);
  // The tween's own completion runs first; the callback holds the wake, never the sequence itself.
  state->onComplete = [callback = std::move(state->onComplete), wake] {
    if (callback) callback();
    wake->wake();
  };
}

TweenRef& TweenRef::onComplete(std::function<void()> fn) {
  // Replaces the earlier callback instead of adding to it.
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}

TweenRef& TweenRef::ignoreGameSpeed(bool ignore) {
  // Read on each update, so a switch halfway changes the clock from the next one on.
  if (state_) state_->ignoreGameSpeed = ignore;
  return *this;
}

TweenRef& TweenRef::relative(bool rel) {
  // Read once, when the tween starts; a later change has no effect.
  if (state_) state_->relative = rel;
  return *this;
}

void TweenRef::kill() {
  // Only marks the tween, which makes this usable inside a callback: the manager removes it at the
  // end of an update, and onComplete does not run.
  if (state_) state_->killed = true;
}

// The target is checked separately because a tween is marked killed for a lost target only when it
// is next advanced.
bool TweenRef::active() const { return state_ && !state_->over() && !state_->targetGone(); }
// Stays true after the manager has dropped the tween, since this reference keeps the state alive.
bool TweenRef::completed() const { return state_ && state_->completed; }

// ---- Tween

TweenRef Tween::move(GameObject& o, Vec3 to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::position, &GameObject::setPosition, {0, 1, 2}, to), seconds);
}
TweenRef Tween::moveX(GameObject& o, float to, float seconds) {
  // The 0 for y is a filler: axesTrack copies only the listed axes out of `to`.
  return launch(o, axesTrack(o, &GameObject::position, &GameObject::setPosition, {0}, {to, 0}), seconds);
}
TweenRef Tween::moveY(GameObject& o, float to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::position, &GameObject::setPosition, {1}, {0, to}), seconds);
}
TweenRef Tween::moveLocal(GameObject& o, Vec3 to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localPosition, &GameObject::setLocalPosition, {0, 1, 2}, to), seconds);
}
TweenRef Tween::moveLocalX(GameObject& o, float to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localPosition, &GameObject::setLocalPosition, {0}, {to, 0}), seconds);
}
TweenRef Tween::moveLocalY(GameObject& o, float to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localPosition, &GameObject::setLocalPosition, {1}, {0, to}), seconds);
}

TweenRef Tween::rotate(GameObject& o, float toDegrees, float seconds, RotateMode mode) {
  return launch(o, rotationTrack(o, &GameObject::rotation, &GameObject::setRotation, toDegrees, mode), seconds);
}
TweenRef Tween::rotateLocal(GameObject& o, float toDegrees, float seconds, RotateMode mode) {
  return launch(o, rotationTrack(o, &GameObject::localRotation, &GameObject::setLocalRotation, toDegrees, mode),
                seconds);
}

TweenRef Tween::scale(GameObject& o, float to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localScale, &GameObject::setLocalScale, {0, 1}, {to, to}), seconds);
}
TweenRef Tween::scale(GameObject& o, Vec3 to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localScale, &GameObject::setLocalScale, {0, 1, 2}, to), seconds);
}
TweenRef Tween::scaleX(GameObject& o, float to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localScale, &GameObject::setLocalScale, {0}, {to, 0}), seconds);
}
TweenRef Tween::scaleY(GameObject& o, float to, float seconds) {
  return launch(o, axesTrack(o, &GameObject::localScale, &GameObject::setLocalScale, {1}, {0, to}), seconds);
}


TweenRef Tween::jump(GameObject& o, Vec3 to, float height, int jumps, float seconds) {
  return launch(o, jumpTrack(o, &GameObject::position, &GameObject::setPosition, to, height, jumps), seconds);
}
TweenRef Tween::jumpLocal(GameObject& o, Vec3 to, float height, int jumps, float seconds) {
  return launch(o, jumpTrack(o, &GameObject::localPosition, &GameObject::setLocalPosition, to, height, jumps),
                seconds);
}

TweenRef Tween::value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  // There is no property to read back, so the reader returns `from` itself. `set` must hold a
  // callable, as each write calls it unchecked.
  TweenTrack track(1, [from] { return Values{from}; }, [set = std::move(set)](const Values& v) { set(v[0]); },
                   Values{to});
  track.setFrom(Values{from});
  return launch(owner, std::move(track), seconds);
}

TweenRef Tween::field(Object& owner, float& value, float to, float seconds) {
  return launch(owner, floatTrack(value, to), seconds);
}
TweenRef Tween::field(Object& owner, Color& value, Color to, float seconds) {
  return launch(owner, colorTrack(value, to), seconds);
}
TweenRef Tween::fadeField(Object& owner, Color& value, float alpha, float seconds) {
  // Animates the alpha float alone, leaving red, green and blue free for other code to change
  // meanwhile.
  return launch(owner, floatTrack(value.a, alpha), seconds);
}

// With `complete`, a tween still in its delay is started first, so its onStart runs before its
// onComplete.
void Tween::kill(const Object& target, bool complete) { tweens().kill(target, complete); }
// Marks the tweens that exist now; one created on the target later runs unpaused.
void Tween::pause(const Object& target) { tweens().setPaused(target, true); }
void Tween::resume(const Object& target) { tweens().setPaused(target, false); }
// Ends tweens where they are, without writing end values or calling completions.
void Tween::killAll() { tweens().killAll(); }
int Tween::countOn(const Object& target) { return tweens().countOn(target); }

}  // namespace eng
