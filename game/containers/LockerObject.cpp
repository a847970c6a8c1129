/*
 * Opens and closes a door by swapping pictures or by tweening its x scale, and locks or unlocks
 * the stored areas with it. A tap is tested against boxes measured at start (pictures) or the live
 * collider (angle) and goes through CurrentState, which stores the state and calls the matching
 * method. Each open or close takes a new generation number; a delayed unlock carries the number of
 * its opening, so a newer call makes it outdated. In angle mode, stop refuses further taps until a
 * swing completes and clears it.
 */
#include "game/containers/LockerObject.h"

#include <cmath>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(LockerObject) {
  t.field("arrayOfAreaUnderConsidration", &LockerObject::arrayOfAreaUnderConsidration);
  t.field("isToHideAlsoWhenClosed", &LockerObject::isToHideAlsoWhenClosed);
  t.field("isWorkingIndependently", &LockerObject::isWorkingIndependently);
  t.field("isAngleBased", &LockerObject::isAngleBased);
  t.field("rotationAngleY", &LockerObject::rotationAngleY, -180.f, 180.f);
  t.field("OpenStateImage", &LockerObject::OpenStateImage);
  t.field("CloseStateImage", &LockerObject::CloseStateImage);
  t.field("isColliderBased", &LockerObject::isColliderBased);
  t.field("openingSound", &LockerObject::openingSound);
  t.field("closingSound", &LockerObject::closingSound);
  t.op("OpenTheLocker", &LockerObject::OpenTheLocker);
  t.op("CloseTheLocker", &LockerObject::CloseTheLocker);
}

void LockerObject::CurrentState(lockerState state) {
  // Stored before the call, because standsOpen() reads it when a swing ends. Calling OpenTheLocker
  // or CloseTheLocker directly leaves it unchanged.
  currentState = state;
  if (state == lockerState::close) CloseTheLocker();
  if (state == lockerState::open) OpenTheLocker();
}

void LockerObject::LockObjects() { StoredObjects::Switch(arrayOfAreaUnderConsidration, true, isToHideAlsoWhenClosed, true); }

void LockerObject::UnlockObjects() {
  StoredObjects::Switch(arrayOfAreaUnderConsidration, false, isToHideAlsoWhenClosed, true);
}

void LockerObject::CloseTheLocker() {
  nextGeneration();
  playClosing(closingSound);
  // Locks before the pictures or the swing change, so the contents are already held while the door
  // is still moving.
  LockObjects();
  if (!isAngleBased) {
    for (auto& o : OpenStateImage)
      if (o) o->setActive(false);
    if (CloseStateImage) CloseStateImage->setActive(true);
    return;
  }
  swingTo(defaultRotationY, false);
}

void LockerObject::OpenTheLocker() {
  unsigned generation = nextGeneration();
  playSound(openingSound);
  if (!isAngleBased) {
    if (CloseStateImage) CloseStateImage->setActive(false);
    for (auto& o : OpenStateImage)
      if (o) o->setActive(true);
    startSequence(unlockAfter(kUnlockDelay, generation));
    return;
  }
  swingTo(rotationAngleY, true);
}

void LockerObject::swingTo(float degrees, bool unlockWhenDone) {
  // The door turns about its upright axis: seen from the front its width follows the cosine of the angle.
  constexpr float kRad = 3.14159265f / 180.f;
  // Drops a swing still running on this object, so that two tweens do not drive the same scale.
  eng::Tween::kill(gameObject());
  // Reads the number the caller has just taken instead of taking a new one, so this swing belongs
  // to that open or close.
  unsigned generation = latestGeneration();
  eng::Handle<LockerObject> self(this);
  // The target is baseScaleX times the cosine: with a base of 2, 0 degrees gives 2, 60 gives 1,
  // and 180 gives -2, a mirrored door.
  eng::Tween::scaleX(gameObject(), baseScaleX * std::cos(degrees * kRad), kSwingSeconds).onComplete([self, generation,
                                                                                                    unlockWhenDone] {
    if (!self) return;
    self->stop = false;
    // stop is cleared for whichever swing completes, but the unlock needs an opening swing, the
    // newest generation and an open state.
    if (unlockWhenDone && self->isLatest(generation) && self->standsOpen()) self->UnlockObjects();
  });
}

eng::Bounds LockerObject::boxOf(eng::GameObject& o, bool fromCollider) {
  if (fromCollider)
    if (auto* c = o.getComponent<eng::Collider>()) return c->bounds();
  if (auto* r = o.getComponent<eng::SpriteRenderer>()) return r->bounds();
  return {};
}

void LockerObject::onStart() {
  defaultRotationY = 0;
  // Read before the first CloseTheLocker, whose swing to 0 degrees targets this width.
  baseScaleX = gameObject().localScale().x;
  startClosings();
  // Sized like OpenStateImage so the indexes match; an unset picture leaves a default box.
  openStateBound.assign(OpenStateImage.size(), {});
  LockObjects();
  if (!isAngleBased) {
    for (std::size_t i = 0; i < OpenStateImage.size(); ++i)
      if (OpenStateImage[i]) openStateBound[i] = boxOf(*OpenStateImage[i], isColliderBased);
    if (CloseStateImage) closeStateBound = boxOf(*CloseStateImage, isColliderBased);
  }
  currentState = lockerState::close;
  CloseTheLocker();
}

void LockerObject::OnTouchBegin(eng::Vec3 screenPosition) {
  if (StoredObjects::TapsBlocked()) return;
  eng::Vec2 p = StoredObjects::WorldPoint(screenPosition);
  if (isAngleBased) {
    auto* box = gameObject().getComponent<eng::Collider>();
    if (!box || !box->bounds().contains(p)) return;
    // Comes before the stop test, so a press during a swing also takes the hold.
    holdWorld(false);
    if (stop) return;
    stop = true;
    bool closing = currentState != lockerState::close;
    CurrentState(closing ? lockerState::close : lockerState::open);
    eng::Log::info(closing ? "Close" : "Open");
    return;
  }
  if (currentState != lockerState::close) {
    for (const eng::Bounds& b : openStateBound) {
      if (!b.contains(p)) continue;
      holdWorld(true);
      CurrentState(lockerState::close);
    }
    return;
  }
  if (closeStateBound.contains(p)) {
    holdWorld(true);
    CurrentState(lockerState::open);
    eng::Log::info("Open");
  }
}

void LockerObject::OnTouchEnded() {
  const GameManager& game = GameManager::Instance();
  if (game.ForUI || game.ForMiniGame) return;
  releaseWorld();
}

}  // namespace vet
