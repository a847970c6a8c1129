#pragma once
// NoseDown: a bubble on the elephant's nose ("NoseBubble1", "NoseBubble2"). A tap, unless a panel owns the
// input, plays the press sound and takes the bubble's collider away (each bubble answers one tap), then runs
// the running activity's Tap row (ContactRows<NoseDown>), which pops the bubble and counts it.
#include "engine/api/Core.h"

namespace vet {

class NoseDown : public eng::Component {
 public:
  void onPointerDown(const eng::PointerEvent& event) override;
};

}  // namespace vet
