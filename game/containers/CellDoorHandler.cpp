/*
 * Runs a two-state gate whose flags change at different moments of a slide. LockCell and
 * UnlockCell flip isOpen and the tap areas at once and hand slide() the step for its end, shut()
 * or opened(); working_ covers the time between and makes OnTouchBegin ignore taps. locked_ rises
 * when a close starts but falls only in opened(), and onUpdate reads it each frame. Touches come
 * from MainScript's events, which the cell hears only while enabled.
 */
#include "game/containers/CellDoorHandler.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MainScript.h"
#include "game/foundation/SoundManager.h"
#include "game/world/CameraController.h"
#include "game/world/ItemMover.h"

namespace vet {

ENG_COMPONENT(CellDoorHandler) {
  t.field("OpenState", &CellDoorHandler::OpenState);
  t.field("CloseState", &CellDoorHandler::CloseState);
  t.field("AreaToEffect", &CellDoorHandler::AreaToEffect);
  t.field("Gate", &CellDoorHandler::Gate);
  t.field("GreenLight", &CellDoorHandler::GreenLight);
  t.field("Redight", &CellDoorHandler::Redight);
  t.field("isOpen", &CellDoorHandler::isOpen);
  t.field("OpenSound", &CellDoorHandler::OpenSound);
  t.field("CloseSound", &CellDoorHandler::CloseSound);
  t.op("LockCell", &CellDoorHandler::LockCell);
  t.op("UnlockCell", &CellDoorHandler::UnlockCell);
}

namespace {

void play(const Clip& clip) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(clip);
}

void show(const eng::Handle<eng::GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

void show(const eng::Handle<eng::Collider>& c, bool on) {
  if (c) c->gameObject().setActive(on);
}

}  // namespace

void CellDoorHandler::onStart() {
  isFirst = false;
  working_ = false;
  if (isOpen) UnlockCell();
  else LockCell();
}

void CellDoorHandler::onEnable() {
  if (subscribed_) return;
  MainScript::TouchBegin.subscribe(this, &CellDoorHandler::OnTouchBegin);
  MainScript::TouchEnded.subscribe(this, &CellDoorHandler::OnTouchEnded);
  subscribed_ = true;
}

void CellDoorHandler::onDisable() {
  if (subscribed_) {
    MainScript::TouchBegin.unsubscribe(this, &CellDoorHandler::OnTouchBegin);
    MainScript::TouchEnded.unsubscribe(this, &CellDoorHandler::OnTouchEnded);
    subscribed_ = false;
  }
  // The lift would no longer reach this cell: let go of what its tap took.
  if (holdsLocks_) releaseLocks();
}

void CellDoorHandler::onUpdate() {
  if (!locked_) return;
  for (const auto& a : AreaToEffect)
    if (a) StoredObjects::SetDraggable(*a, false, false);
}

void CellDoorHandler::LockCell() {
  // Set before slide(), because without a Gate slide() runs shut() inside the call and clears it.
  // Set afterwards, it would stay true and the cell would ignore taps.
  working_ = true;
  locked_ = true;
  isOpen = false;
  show(CloseState, true);
  show(OpenState, false);
  StoredObjects::Switch(AreaToEffect, true, false, false);
  show(GreenLight, false);
  // isFirst is false until one close has run, so the first close is silent even when the scene
  // starts with the gate open.
  if (isFirst) play(CloseSound);
  else isFirst = true;
  slide(kClosedX, &CellDoorHandler::shut);
}

void CellDoorHandler::UnlockCell() {
  working_ = true;
  isOpen = true;
  show(OpenState, true);
  show(CloseState, false);
  show(Redight, false);
  play(OpenSound);
  slide(kOpenX, &CellDoorHandler::opened);
}

void CellDoorHandler::shut() {
  working_ = false;
  show(Redight, true);
  eng::Log::info(gameObject().name() + " is shut");
}

void CellDoorHandler::opened() {
  // Has to fall together with the unlocking below, or onUpdate would lock the objects again on the
  // next frame.
  locked_ = false;
  StoredObjects::Switch(AreaToEffect, false, false, false);
  show(GreenLight, true);
  working_ = false;
  eng::Log::info(gameObject().name() + " is open");
}

void CellDoorHandler::slide(float to, void (CellDoorHandler::*done)()) {
  // Each slide takes a new number, and its end step runs only while that number is current. If a
  // close took 4 and an UnlockCell half way took 5, a late callback of the close finds 4 != 5 and
  // does not run shut() on an opening gate.
  unsigned generation = ++generation_;
  // With no gate there is nothing to wait for, so the end step runs at once.
  if (!Gate) return (this->*done)();
  eng::Tween::kill(*Gate);
  eng::Handle<CellDoorHandler> self(this);
  eng::Tween::moveLocalX(*Gate, to, kSlideSeconds).onComplete([self, generation, done] {
    if (self && generation == self->generation_) (self.get()->*done)();
  });
}

void CellDoorHandler::OnTouchBegin(eng::Vec3 screenPosition) {
  if (StoredObjects::TapsBlocked()) return;
  eng::Vec2 p = StoredObjects::WorldPoint(screenPosition);
  if (working_) return;
  const eng::Handle<eng::Collider>& live = isOpen ? OpenState : CloseState;
  if (!live || !live->bounds().contains(p)) return;
  CameraController::stop = true;
  ItemMover::stop = true;
  // The two flags above are statics shared with other objects. This marker lets onDisable clear
  // them only when a tap on this cell set them.
  holdsLocks_ = true;
  if (isOpen) LockCell();
  else UnlockCell();
}

void CellDoorHandler::OnTouchEnded() {
  if (StoredObjects::TapsBlocked()) return;
  releaseLocks();
}

void CellDoorHandler::releaseLocks() {
  CameraController::stop = false;
  ItemMover::stop = false;
  holdsLocks_ = false;
}

}  // namespace vet
