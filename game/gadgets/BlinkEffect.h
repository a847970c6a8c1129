#pragma once
// BlinkEffect: a star that blinks: hidden (alpha 0) for a random kMinWait to kMaxWait seconds, shown for
// another, again and again while enabled. The shortest blink, hidden and shown, lasts a third of a second:
// nothing on screen flashes faster than three times a second.
#include "engine/api/Core.h"

namespace vet {

class BlinkEffect : public eng::Component {
 public:
  static constexpr float kMinWait = 1.0f / 6;
  static constexpr float kMaxWait = 1.0f;

  void onEnable() override;
  void onDisable() override { ++run_; }

 private:
  eng::Sequence blink(unsigned run);
  unsigned run_ = 0;
};

}  // namespace vet
