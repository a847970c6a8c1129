#pragma once
// BlinkEffect: a star that blinks: hidden (alpha 0) for a random 0 to kMaxWait seconds, shown for another,
// again and again while enabled.
#include "engine/core/Component.h"

namespace vet {

class BlinkEffect : public eng::Component {
 public:
  static constexpr float kMaxWait = 1.0f;

  void onEnable() override;
  void onDisable() override { ++run_; }

 private:
  eng::Sequence blink(unsigned run);
  unsigned run_ = 0;
};

}  // namespace vet
