/*
 * Animates in two steps: begin() takes the start value and derives two ends for each channel, then
 * apply() blends between them and passes the result to the write callback. begin() has to run
 * first, since apply() reads what it stored. The two ends differ only for rotations.
 */
#include "engine/tween/TweenTrack.h"

#include <cmath>

namespace eng {

TweenTrack::TweenTrack(int channels, Read read, Write write, Values to)
    : channels_(channels), read_(std::move(read)), write_(std::move(write)), target_(to) {}

void TweenTrack::setRotation(RotateMode mode) {
  rotation_ = true;
  mode_ = mode;
}

void TweenTrack::setJump(float height, int count) {
  jumpHeight_ = height;
  jumps_ = count;
}

void TweenTrack::setFrom(Values from) {
  from_ = from;
  fixedFrom_ = true;
}

float TweenTrack::rotationChange(float from, float to) const {
  float change = to - from;
  switch (mode_) {
    case RotateMode::FastBeyond360: return change;
    case RotateMode::Fast: return std::fmod(change, 360.0f);
    case RotateMode::Shortest: {
      change = std::fmod(change, 360.0f);
      if (change > 180) change -= 360;
      if (change <= -180) change += 360;  // exactly half a turn goes the positive way
      return change;
    }
  }
  return change;
}

void TweenTrack::begin(bool relative) {
  if (!fixedFrom_) from_ = read_();
  for (int i = 0; i < channels_; ++i) {
    if (relative) {
      pathEnd_[i] = end_[i] = from_[i] + target_[i];
    } else if (rotation_ && i == 0) {
      // From 350 to 10, Shortest turns the change of -340 into 20, so the path runs from 350 to
      // 370, while the value written at the end is 10.
      pathEnd_[i] = from_[i] + rotationChange(from_[i], target_[i]);
      end_[i] = target_[i];
    } else {
      pathEnd_[i] = end_[i] = target_[i];
    }
  }
}

void TweenTrack::apply(float eased, float fraction) const {
  Values v{};
  for (int i = 0; i < channels_; ++i) {
    if (eased == 0) v[i] = from_[i];
    else if (eased == 1) v[i] = end_[i];
    else v[i] = from_[i] + (pathEnd_[i] - from_[i]) * eased;
  }
  if (jumps_ > 0 && fraction > 0 && fraction < 1) {
    // Each hop is a parabola over an equal share of the pass time.
    float hop = fraction * static_cast<float>(jumps_);
    hop -= std::floor(hop);
    // With two jumps, fraction 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 = 1 adds the full height.
    v[1] += jumpHeight_ * 4 * hop * (1 - hop);
  }
  write_(v);
}

}  // namespace eng
