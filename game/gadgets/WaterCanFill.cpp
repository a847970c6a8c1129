/*
 * Keeps two facts, whether the tap is on and whether something stands under it, and fills the can
 * only while both hold. onUpdate refreshes the second from the child count, then handles a press,
 * then moves the puddle, so a press acts on this frame's occupancy and the puddle on the new tap
 * state.
 */
#include "game/gadgets/WaterCanFill.h"

#include <algorithm>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/SoundManager.h"
#include "game/gadgets/WaterCan.h"

namespace vet {

ENG_COMPONENT(WaterCanFill) {
  t.field("WaterCan", &WaterCanFill::WaterCan);
  t.field("CheckChildOf", &WaterCanFill::CheckChildOf);
  t.field("TapToPress", &WaterCanFill::TapToPress);
  t.field("TapOn", &WaterCanFill::TapOn);
  t.field("TapOff", &WaterCanFill::TapOff);
  t.field("GroundSplash", &WaterCanFill::GroundSplash);
  t.field("TapClick", &WaterCanFill::TapClick);
}

namespace {
void playState(eng::GameObject* o, const std::shared_ptr<eng::AnimationClip>& clip) {
  if (!o || !clip) return;
  if (auto* animator = o->getComponent<eng::Animator>()) animator->play(clip->name);
}
}  // namespace

eng::GameObject* WaterCanFill::stream() const {
  // The null result covers both a missing handle object and one without children, so callers test
  // it before use.
  return TapToPress && TapToPress->childCount() > 0 ? TapToPress->child(0) : nullptr;
}

void WaterCanFill::onStart() {
  WaterRunning = gameObject().getComponent<eng::AudioSource>();
  if (eng::GameObject* s = stream()) s->setActive(false);
}

void WaterCanFill::onUpdate() {
  bool occupied = CheckChildOf && CheckChildOf->childCount() > 0;
  // Acts only on a change: a full can clears its own IsFilling, and setting it every frame would
  // switch it back on.
  if (occupied != hasChild) {
    hasChild = occupied;
    // With nothing under the tap the stream is stretched to double height.
    if (eng::GameObject* s = stream()) s->setLocalScale({1, occupied ? 1.f : 2.f, 1});
    if (WaterCan) WaterCan->IsFilling = occupied && isTurned;
  }
  auto* handle = TapToPress ? TapToPress->getComponent<eng::Collider>() : nullptr;
  if (eng::system<eng::Input>().primaryDown() && handle && handle->bounds().contains(StoredObjects::PointerWorld()) &&
      !StoredObjects::TapsBlocked())
    press();
  if (!GroundSplash) return;
  eng::Vec3 s = GroundSplash->localScale();
  float step = kPuddleRate * eng::Time::deltaTime();
  bool filling = WaterCan && WaterCan->IsFilling;
  // A can that has become full is no longer filling, so the puddle grows then too. From nothing it
  // takes about ten seconds to reach scale 1.
  if (isTurned && !filling && s.x <= 1) GroundSplash->setLocalScale({s.x + step, s.y + step, 1});
  // Clamping at zero keeps the last step from turning the scale negative.
  if (!isTurned && s.x > 0) GroundSplash->setLocalScale({std::max(0.f, s.x - step), std::max(0.f, s.y - step), 1});
}

void WaterCanFill::press() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(TapClick);
  isTurned = !isTurned;
  playState(TapToPress.get(), isTurned ? TapOn : TapOff);
  if (eng::GameObject* s = stream()) s->setActive(isTurned);
  if (WaterCan) WaterCan->IsFilling = isTurned && hasChild;
  if (WaterRunning) {
    if (isTurned) WaterRunning->play();
    else WaterRunning->stop();
  }
}

}  // namespace vet
