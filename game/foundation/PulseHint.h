#pragma once
// PulseHint: makes a hint (a pointing hand, an arrow) pulse slowly while it is shown, so the child sees where
// the next touch belongs. One pulse takes `period` seconds: calm, never faster than three times a second.
#include "engine/api/Core.h"

namespace vet {

class PulseHint : public eng::Component {
 public:
  float period = 1.2f;
  float grow = 1.15f;  // scale at the top of a pulse, relative to the scene scale

  void onEnable() override;
  void onDisable() override;

 private:
  eng::Vec3 baseScale_{1, 1, 1};
  bool baseKnown_ = false;
};

}  // namespace vet
