#pragma once
// MudRemoveCollision: a spot the pony's tools rub away ("Mud", "Plastic", "Repair" by tag). While a tool
// touches it, the running activity's Stay row that fits (the own tag, the tool's name) runs: it shrinks the
// spot (SpotProgress::Shrink) and ends the step when the spot is small enough. When a contact ends, whatever
// the partner, every loop sound stops, then the End row that fits runs, if any.
#include "engine/api/Core.h"

namespace vet {

class MudRemoveCollision : public eng::Component {
 public:
  void onCollisionStay(const eng::Contact& contact) override;
  void onCollisionEnd(const eng::Contact& contact) override;
};

}  // namespace vet
