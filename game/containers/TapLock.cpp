/*
 * Turns touch events into shared holds on camera and items, and guards delayed unlocks with a
 * generation number, so that a container closed again meanwhile stays locked.
 */
#include "game/containers/TapLock.h"

#include "game/world/CameraController.h"
#include "game/world/ItemMover.h"

namespace vet {

void TapLock::onEnable() {
  if (followsTouches()) touches_.follow<TapLock>(this, &TapLock::OnTouchBegin, nullptr, &TapLock::OnTouchEnded);
}

void TapLock::onDisable() { touches_.drop(); }

void TapLock::holdWorld(bool worldBusy) {
  CameraController::stop = true;
  if (worldBusy) ItemMover::stop = true;
}

void TapLock::releaseWorld() {
  CameraController::stop = false;
  ItemMover::stop = false;
}

void TapLock::playSound(const Clip& clip) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(clip);
}

void TapLock::playClosing(const Clip& clip) {
  if (closedBefore_) playSound(clip);
  closedBefore_ = true;
}

// Both checks come after the wait: an unlock started as generation 3 does nothing if a close made
// it 4.
eng::Sequence TapLock::unlockAfter(float seconds, unsigned generation) {
  co_await eng::WaitSeconds{seconds};
  if (isLatest(generation) && standsOpen()) UnlockObjects();
}

}  // namespace vet
