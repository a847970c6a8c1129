#pragma once
// SpotProgress: the measures the treatment and grooming contacts share. A spot's progress is the opacity of
// its own sprite (every change sets the colour to white with the new alpha) or its size. Rates are per second
// and multiplied by the contact report's step (Touch::dt).
#include "engine/api/Core.h"

namespace vet {

class SpotProgress {
 public:
  static constexpr float kShrinkRate = 0.5f;  // local scale lost per second on each axis

  // The alpha of the object's sprite; 1 for an object without one.
  static float Alpha(const eng::GameObject& spot);
  // Adds `change` to the alpha (white, new alpha) and returns the new alpha.
  static float AddAlpha(eng::GameObject& spot, float change);

  // Progress with the threshold tested before the change: a spot already past `doneAbove` (or below
  // `doneBelow`) is finished and is not changed; otherwise it gains (loses) rate * dt and is not finished.
  static bool Raise(eng::GameObject& spot, float rate, float doneAbove, float dt);
  static bool Lower(eng::GameObject& spot, float rate, float doneBelow, float dt);

  // Takes kShrinkRate * dt from each axis of the local scale; returns the new x.
  static float Shrink(eng::GameObject& spot, float dt);

  // The sound service's four loops stop.
  static void StopAllLoops();
};

}  // namespace vet
