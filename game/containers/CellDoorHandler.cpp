/*
 * Drives a gate through two slides, with the locks and lights switched around them. LockCell and
 * UnlockCell set the target state at once and call slide, which runs shut or opened when the gate
 * arrives. `isOpen` therefore names the state being moved to, while `working_` tells that the move
 * is not finished. Taps enter through OnTouchBegin, which picks one of the two.
 */
#include "game/containers/CellDoorHandler.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/containers/StoredObjects.h"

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

void show(const eng::Handle<eng::GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

void show(const eng::Handle<eng::Collider>& c, bool on) {
  if (c) c->gameObject().setActive(on);
}

}  // namespace

void CellDoorHandler::onStart() {
  startClosings();
  working_ = false;
  if (isOpen) UnlockCell();
  else LockCell();
}

void CellDoorHandler::onDisable() {
  TapLock::onDisable();
  // The lift would no longer reach this cell: let go of what its tap took.
  if (holdsLocks_) releaseLocks();
}

void CellDoorHandler::onUpdate() {
  // `locked_` stays true during an opening slide, so the contents remain fixed until opened()
  // clears it.
  if (!locked_) return;
  for (const auto& a : AreaToEffect)
    if (a) StoredObjects::SetDraggable(*a, false, false);
}

void CellDoorHandler::LockCell() {
  working_ = true;
  locked_ = true;
  isOpen = false;
  show(CloseState, true);
  show(OpenState, false);
  StoredObjects::Switch(AreaToEffect, true, false, false);
  show(GreenLight, false);
  playClosing(CloseSound);
  // The slide comes last because without a gate shut() runs inside this call, and its `working_ =
  // false` must not be overwritten.
  slide(kClosedX, &CellDoorHandler::shut);
}

void CellDoorHandler::UnlockCell() {
  working_ = true;
  isOpen = true;
  show(OpenState, true);
  show(CloseState, false);
  show(Redight, false);
  playSound(OpenSound);
  slide(kOpenX, &CellDoorHandler::opened);
}

void CellDoorHandler::shut() {
  working_ = false;
  show(Redight, true);
  eng::Log::info(gameObject().name() + " is shut");
}

void CellDoorHandler::opened() {
  locked_ = false;
  StoredObjects::Switch(AreaToEffect, false, false, false);
  show(GreenLight, true);
  working_ = false;
  eng::Log::info(gameObject().name() + " is open");
}

void CellDoorHandler::slide(float to, void (CellDoorHandler::*done)()) {
  // Each slide takes a new number. If UnlockCell interrupts a close, the close's number is no
  // longer the latest and its shut() cannot run.
  unsigned generation = nextGeneration();
  if (!Gate) return (this->*done)();
  eng::Tween::kill(*Gate);
  // The tween may outlive the component, so its callback goes through a handle and checks it
  // first.
  eng::Handle<CellDoorHandler> self(this);
  eng::Tween::moveLocalX(*Gate, to, kSlideSeconds).onComplete([self, generation, done] {
    if (self && self->isLatest(generation)) (self.get()->*done)();
  });
}

void CellDoorHandler::OnTouchBegin(eng::Vec3 screenPosition) {
  if (StoredObjects::TapsBlocked()) return;
  eng::Vec2 p = StoredObjects::WorldPoint(screenPosition);
  if (working_) return;
  // No slide is running here, so `isOpen` matches where the gate really stands.
  const eng::Handle<eng::Collider>& live = isOpen ? OpenState : CloseState;
  if (!live || !live->bounds().contains(p)) return;
  holdWorld(true);
  holdsLocks_ = true;
  if (isOpen) LockCell();
  else UnlockCell();
}

void CellDoorHandler::OnTouchEnded() {
  if (StoredObjects::TapsBlocked()) return;
  releaseLocks();
}

void CellDoorHandler::releaseLocks() {
  releaseWorld();
  holdsLocks_ = false;
}

}  // namespace vet
