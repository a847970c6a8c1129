#pragma once
// RainBowDown: a tap target of the mouth and medicine steps (the lion's rainbow scars, the medicine bottles).
// A tap, unless a panel owns the input, runs the running activity's Tap row (ContactRows<RainBowDown>, the
// own object by name); without a row the target only answers (Answer). A row calls Answer itself when it
// takes the tap, so it may first refuse it (a target whose hint is not shown yet).
#include "engine/api/Core.h"

namespace vet {

class RainBowDown : public eng::Component {
 public:
  void onPointerDown(const eng::PointerEvent& event) override;

  // The press sound, and the target loses its collider: each target answers one tap.
  void Answer();
};

}  // namespace vet
