#pragma once
// LockerObject: a cupboard, fridge or drawer door that a tap opens and closes, locking what is stored inside
// while closed (see StoredObjects: nothing dragged out, nothing dropped in).
//
// Two looks: picture mode swaps the closed picture for the open ones; angle mode swings the door about its
// upright axis over kSwingSeconds (drawn as the door's width narrowing to cos(rotationAngleY)), ignoring taps
// while it swings. A closed locker locks at once; an open one unlocks kUnlockDelay later (pictures) or when
// the swing ends (angle). Whatever closes it first, an unlock still pending is dropped, so nothing becomes
// draggable behind a closed door; a swing cut short by a new state never leaves the taps ignored.
//
// The scene starts closed and silent; every later close plays closingSound. A tap held on the locker holds
// the camera pan and the world-busy lock until the finger lifts. Other components drive it through
// CurrentState (the juicer's lid, the oven door).
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/containers/TapLock.h"
#include "game/world/Interactable.h"

namespace vet {

enum class lockerState : int { open = 0, close = 1 };

class LockerObject : public TapLock {
 public:
  static constexpr float kSwingSeconds = 1.0f;
  static constexpr float kUnlockDelay = 0.1f;

  std::vector<eng::Handle<eng::Collider>> arrayOfAreaUnderConsidration;
  bool isToHideAlsoWhenClosed = false;
  bool isWorkingIndependently = true;
  bool isAngleBased = true;
  float rotationAngleY = 0;
  std::vector<eng::Handle<eng::GameObject>> OpenStateImage;
  eng::Handle<eng::GameObject> CloseStateImage;
  bool isColliderBased = false;
  Clip openingSound, closingSound;

  lockerState CurrentState() const { return currentState; }
  void CurrentState(lockerState state);

  void OpenTheLocker();
  void CloseTheLocker();
  void LockObjects();
  void UnlockObjects() override;

  void OnTouchBegin(eng::Vec3 screenPosition) override;
  void OnTouchEnded() override;

  void onStart() override;

  bool swinging() const { return stop; }

 private:
  bool followsTouches() const override { return isWorkingIndependently; }
  bool standsOpen() const override { return currentState == lockerState::open; }
  void swingTo(float degrees, bool unlockWhenDone);
  static eng::Bounds boxOf(eng::GameObject& o, bool fromCollider);

  lockerState currentState = lockerState::close;
  float defaultRotationY = 0;
  float baseScaleX = 1;
  bool stop = false;
  std::vector<eng::Bounds> openStateBound;
  eng::Bounds closeStateBound;
};

}  // namespace vet
