#include "engine/anim/IkChain.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"

namespace eng {

ENG_COMPONENT(IkChain) {
  t.field("joints", &IkChain::joints);
  t.field("tip", &IkChain::tip);
  t.field("target", &IkChain::target);
  t.field("limits", &IkChain::limits);
  t.field("iterations", &IkChain::iterations, 1, 100);
  t.field("tolerance", &IkChain::tolerance, 0.0f, 100.0f);
}

namespace {
constexpr float kTooClose = 1e-4f;  // a point on the joint gives no direction

float directionOf(Vec2 v) { return std::atan2(v.y, v.x) / kDegToRad; }
}  // namespace

float IkChain::limited(std::size_t i, float degrees) const {
  if (i >= limits.size()) return wrapDegrees(degrees);
  const Vec2 range = limits[i];
  // Taken to the turn nearest the middle of the range, so that a range across +-180 works as one piece.
  const float middle = (range.x + range.y) / 2;
  const float a = middle + wrapDegrees(degrees - middle);
  if (a >= range.x && a <= range.y) return a;
  // Outside: the nearer end, measured round the circle.
  return std::abs(wrapDegrees(a - range.x)) <= std::abs(wrapDegrees(a - range.y)) ? range.x : range.y;
}

bool IkChain::solve() {
  if (!tip || !target) return false;
  const Vec2 goal = target->position().xy();
  auto reached = [&] { return (tip->position().xy() - goal).length() <= tolerance; };
  for (int pass = 0; pass < iterations && !reached(); ++pass) {
    for (std::size_t i = joints.size(); i-- > 0;) {
      GameObject* joint = joints[i].get();
      if (!joint) continue;
      const Vec2 pivot = joint->position().xy();
      const Vec2 toTip = tip->position().xy() - pivot, toGoal = goal - pivot;
      if (toTip.length() < kTooClose || toGoal.length() < kTooClose) continue;
      const float turn = wrapDegrees(directionOf(toGoal) - directionOf(toTip));
      joint->setLocalRotation(limited(i, joint->localRotation() + turn));
    }
  }
  return reached();
}

}  // namespace eng
