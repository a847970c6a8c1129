#pragma once
// Tweens: animate a property of an object from its current value to a target over a duration.
//
//   eng::Tween::move(tool, {5, 0, 0}, 0.5f).ease(eng::Ease::OutBack).onComplete([this] { ... });
//
// Rules: a tween reads its start value when it starts (after its delay); it completes when its elapsed time
// reaches its duration and writes its exact end value once; a zero-length tween applies its end value on its
// first update; an endless loop (loops(-1)) never completes (only a kill ends it); killing or creating tweens
// from inside a callback is safe; a tween whose target is destroyed (also during its delay) stops without
// calling back. Game-speed 0 freezes tweens unless they ignore the game speed.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
class Object;
class SpriteRenderer;
class Image;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Fast, FastBeyond360, Shortest };  // Shortest: exactly 180 degrees turns positive (counter-clockwise)

class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}

  TweenRef& ease(Ease e);
  TweenRef& ease(Ease e, float amplitude, float period);  // elastic: period in seconds (0 = 0.3 of the duration)
  TweenRef& delay(float seconds);
  TweenRef& loops(int count, LoopType type = LoopType::Restart);  // -1: endless
  TweenRef& onStart(std::function<void()> fn);
  TweenRef& onComplete(std::function<void()> fn);
  TweenRef& ignoreGameSpeed(bool ignore = true);
  TweenRef& relative(bool rel = true);  // the target is added to the start value

  void kill();
  bool active() const;
  bool completed() const;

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
  static TweenRef scale(GameObject& o, float to, float seconds);
  static TweenRef scale(GameObject& o, Vec3 to, float seconds);
  static TweenRef scaleX(GameObject& o, float to, float seconds);
  static TweenRef scaleY(GameObject& o, float to, float seconds);
  static TweenRef color(SpriteRenderer& r, Color to, float seconds);
  static TweenRef fade(SpriteRenderer& r, float alpha, float seconds);
  static TweenRef color(Image& i, Color to, float seconds);
  static TweenRef fade(Image& i, float alpha, float seconds);
  static TweenRef fill(Image& i, float to, float seconds);
  // World position to `to`, hopping `jumps` times up to `height` above the straight path.
  static TweenRef jump(GameObject& o, Vec3 to, float height, int jumps, float seconds);
  // A float from `from` to `to`, handed to `set` each update (targeted at `owner`: stops when it goes).
  static TweenRef value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);

  // Every tween on `target` (an object, a renderer or an image).
  static void kill(const Object& target, bool complete = false);
  static void pause(const Object& target);
  static void resume(const Object& target);
  static void killAll();
  static int countOn(const Object& target);
};

}  // namespace eng
