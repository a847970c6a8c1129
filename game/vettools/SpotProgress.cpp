/*
 * Keeps a spot's progress in the spot itself, in its sprite's alpha or its scale, so no counter is
 * needed between contact reports. Contact code calls these helpers repeatedly with a small time
 * step.
 */
#include "game/vettools/SpotProgress.h"

#include "engine/api/Render.h"
#include "game/foundation/SoundManager.h"

namespace vet {

float SpotProgress::Alpha(const eng::GameObject& spot) {
  const auto* look = spot.getComponent<eng::SpriteRenderer>();
  return look ? look->color.a : 1.0f;
}

// The sum is not clamped, so alpha can pass 1 or drop below 0, and callers compare with a
// threshold instead of testing for equality.
float SpotProgress::AddAlpha(eng::GameObject& spot, float change) {
  auto* look = spot.getComponent<eng::SpriteRenderer>();
  if (!look) return 1.0f;
  look->color = {1, 1, 1, look->color.a + change};
  return look->color.a;
}

// The call that crosses the line still returns false: at rate 0.5, dt 0.02 and doneAbove 0.9,
// alpha 0.895 becomes 0.905, and the next call returns true.
bool SpotProgress::Raise(eng::GameObject& spot, float rate, float doneAbove, float dt) {
  if (Alpha(spot) > doneAbove) return true;
  AddAlpha(spot, rate * dt);
  return false;
}

bool SpotProgress::Lower(eng::GameObject& spot, float rate, float doneBelow, float dt) {
  if (Alpha(spot) < doneBelow) return true;
  AddAlpha(spot, -rate * dt);
  return false;
}

// There is no lower bound here; the caller decides when to stop shrinking.
float SpotProgress::Shrink(eng::GameObject& spot, float dt) {
  eng::Vec3 s = spot.localScale();
  float d = kShrinkRate * dt;
  spot.setLocalScale({s.x - d, s.y - d, s.z - d});
  return s.x - d;
}

void SpotProgress::StopAllLoops() {
  SoundManager* sound = SoundManager::instance.get();
  if (!sound) return;
  sound->StopLoop();
  sound->StopOtherLoop();
  sound->OwlStopOtherLoop();
  sound->FireStopOtherLoop();
}

}  // namespace vet
