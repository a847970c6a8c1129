/*
 * Polls the pointer every frame and, when a press lands on the body's sprite, plays a sound and
 * starts one jump tween per part. Each tween is kept with its part and the position it started
 * from; that record blocks a second jump while one runs and lets onDisable put the parts back.
 */
#include "game/vettools/AnimalGiggle.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"

namespace vet {

ENG_COMPONENT(AnimalGiggle) {
  t.field("parts", &AnimalGiggle::parts);
  t.op("Giggle", &AnimalGiggle::Giggle);
}

bool AnimalGiggle::tapped() const {
  const eng::Input& input = eng::system<eng::Input>();
  if (!input.primaryDown() || input.pressTaken() || GameManager::Instance().ForUI) return false;
  auto* look = gameObject().getComponent<eng::SpriteRenderer>();
  eng::Camera* camera = eng::Camera::main();
  if (!look || !camera) return false;
  const eng::Vec2 screen = input.primaryPosition();
  const eng::Vec3 world = camera->screenToWorld({screen.x, screen.y, 0});
  const eng::Vec2 at{world.x, world.y};
  // Any collider under the point rejects the tap, even one on the animal itself.
  return look->bounds().contains(at) && eng::system<eng::PhysicsWorld>().overlapPoint(at).empty();
}

void AnimalGiggle::onUpdate() {
  if (tapped()) Giggle();
}

bool AnimalGiggle::hopping() const {
  for (const Hop& hop : hops_)
    if (hop.tween.active()) return true;
  return false;
}

bool AnimalGiggle::playingAClip() const {
  for (const auto& part : parts)
    if (part)
      if (auto* player = part->getComponent<eng::AnimationPlayer>(); player && player->isPlaying()) return true;
  return false;
}

void AnimalGiggle::Giggle() {
  SoundManager::EffectNamed(kSound);
  // The own object is stored in the list once, so the checks and the loop below need no special
  // case for an empty list.
  if (parts.empty()) parts.emplace_back(&gameObject());
  // A hop begun during the cheer would land where the cheer had lifted the part, after the cheer set it down.
  if (hopping() || playingAClip()) return;
  // No tween is active here, so these records are of finished hops and no landing place is lost.
  hops_.clear();
  for (const auto& part : parts)
    if (part)
      hops_.push_back({part, part->localPosition(),
                       eng::Tween::jumpLocal(*part, part->localPosition(), kHopHeight, 1, kHopSeconds)});
}

void AnimalGiggle::onDisable() {
  // A hop cut short lands at once.
  for (Hop& hop : hops_) {
    // The tween ends first, so it cannot move the part again after the reset.
    hop.tween.kill();
    if (hop.part) hop.part->setLocalPosition(hop.from);
  }
  hops_.clear();
}

}  // namespace vet
