#pragma once
// TapLock: what the world's tap-worked containers share (LockerObject, CurtainHandler, CellDoorHandler).
//
// - Touches: while enabled it follows MainScript's TouchBegin and TouchEnded (OnTouchBegin, OnTouchEnded),
//   unless followsTouches() says no (a locker driven only by another component).
// - A tap on the container holds the camera pan and (holdWorld(true)) the world-busy lock, so neither a pan
//   nor a drag starts under the finger; releaseWorld() lets go of both when the finger lifts.
// - The first close is silent (the scene's own start-up close); every later one plays its sound.
// - Every open or close takes a new generation: a late step of an older one (an unlock after a delay, the end
//   of a swing or a slide) checks isLatest and is dropped once anything opened or closed the container again.
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/TouchFeed.h"

namespace vet {

class TapLock : public eng::Component {
 public:
  virtual void OnTouchBegin(eng::Vec3 screenPosition) = 0;
  virtual void OnTouchEnded() = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  virtual bool followsTouches() const { return true; }

  // Holds the camera pan, and with `worldBusy` the world-busy lock (ItemMover::stop) as well.
  static void holdWorld(bool worldBusy);
  static void releaseWorld();
  static void playSound(const Clip& clip);

  // The close sound, except for the first close since startClosings().
  void playClosing(const Clip& clip);
  void startClosings() { closedBefore_ = false; }

  unsigned nextGeneration() { return ++generation_; }
  unsigned latestGeneration() const { return generation_; }
  bool isLatest(unsigned generation) const { return generation == generation_; }

  // Waits `seconds`, then runs UnlockObjects if `generation` is still the latest and standsOpen().
  eng::Sequence unlockAfter(float seconds, unsigned generation);
  virtual bool standsOpen() const { return false; }
  virtual void UnlockObjects() {}

 private:
  TouchFeed touches_;
  bool closedBefore_ = false;
  unsigned generation_ = 0;
};

}  // namespace vet
