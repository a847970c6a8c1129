#pragma once
// TweenTrack: the property a tween animates, seen as one to four float channels that are read from and written
// to its target. It knows the path from the start value to the end value; the tween decides how far along it is.
#include <array>
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

class TweenTrack {
 public:
  using Values = std::array<float, 4>;
  using Read = std::function<Values()>;
  using Write = std::function<void(const Values&)>;

  TweenTrack() = default;
  TweenTrack(int channels, Read read, Write write, Values to);

  // The first channel is an angle in degrees; `mode` picks the way round (see RotateMode).
  void setRotation(RotateMode mode);
  // Channel 1 (y) hops `count` times up to `height` above the straight path.
  void setJump(float height, int count);
  // A fixed start value instead of one read from the target (value tweens).
  void setFrom(Values from);

  // Reads the start value and works out the path; `relative` adds the target to the start.
  void begin(bool relative);
  // Writes the value at eased progress `eased`: exactly the start at 0 and exactly the end at 1. `fraction` is
  // the linear progress of the pass, which the hops of a jump follow.
  void apply(float eased, float fraction) const;

 private:
  float rotationChange(float from, float to) const;

  int channels_ = 0;
  Read read_;
  Write write_;
  Values target_{};  // as given
  Values from_{};
  Values pathEnd_{};  // where the interpolation heads
  Values end_{};      // what is written at the end (a rotation ends on the angle asked for)
  bool fixedFrom_ = false;
  bool rotation_ = false;
  RotateMode mode_ = RotateMode::Fast;
  float jumpHeight_ = 0;
  int jumps_ = 0;
};

}  // namespace eng
