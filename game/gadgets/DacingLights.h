#pragma once
// DacingLights: a party light that takes a random colour of ColorToChange at once when enabled, then again
// after every random wait of kMinWait to kMaxWait seconds, until it is disabled.
#include <vector>

#include "engine/api/Core.h"

namespace vet {

class DacingLights : public eng::Component {
 public:
  static constexpr float kMinWait = 0.5f, kMaxWait = 1.0f;

  std::vector<eng::Color> ColorToChange;

  void onEnable() override;
  void onDisable() override { ++run_; }

 private:
  eng::Sequence dance(unsigned run);
  unsigned run_ = 0;
};

}  // namespace vet
