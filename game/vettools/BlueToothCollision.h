#pragma once
// BlueToothCollision: a tooth of the lion's teeth activity ("BlueTooth", "WhiteTooth", "BaloonTeeth" by tag).
// While a tool touches it (once per physics step) the running activity's Stay row that fits (the own tag, the
// tool's name) runs: it measures the tooth (SpotProgress::Raise) and finishes it; when a contact ends, the End
// row that fits runs.
#include "engine/api/Core.h"

namespace vet {

class BlueToothCollision : public eng::Component {
 public:
  void onCollisionStay(const eng::Contact& contact) override;
  void onCollisionEnd(const eng::Contact& contact) override;
};

}  // namespace vet
