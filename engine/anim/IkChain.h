#pragma once
// IkChain: a chain of joints turned so that its tip reaches for a target (cyclic coordinate descent, in the
// plane, about z).
//
// `joints` are listed from the root: each joint is an ancestor of the next one and of `tip`. Every frame the
// chain solves once: unless the tip is already within `tolerance` of the target, up to `iterations` passes
// run from the last joint to the first, each joint turning by the angle between (tip - joint) and
// (target - joint). A joint's local rotation (degrees, relative to its parent) stays within its entry of
// `limits` ({min, max}, min <= max, at most 360 apart); a joint without an entry turns freely. A target out
// of reach leaves the chain stretched toward it as far as the limits allow.
//
// Only rotations are written; bone lengths and offsets are the scene's. The chain's objects must not be
// mirrored (a negative scale turns a joint the other way).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {

class IkChain : public Component {
 public:
  std::vector<Handle<GameObject>> joints;
  Handle<GameObject> tip;
  Handle<GameObject> target;
  std::vector<Vec2> limits;  // per joint: {min, max} local degrees
  int iterations = 20;
  float tolerance = 0.01f;  // world units

  // One solve toward the target's current position; false when the tip ends farther than `tolerance`.
  bool solve();
  // A local rotation brought within joint i's limits (taken to the nearest end when outside).
  float limited(std::size_t i, float degrees) const;

  void onUpdate() override { solve(); }
};

}  // namespace eng
