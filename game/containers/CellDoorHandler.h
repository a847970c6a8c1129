#pragma once
// CellDoorHandler: the sliding gate in front of a cell (an animal pen, a cage shelf) with a red and a green
// light. A tap on CloseState (the shut gate) slides the gate open; a tap on OpenState (the gate standing
// aside) slides it shut. Only the tap area of the state the cell is in is live, and one tap does one thing.
//
// Closing locks at once what is stored on the cell's placing areas (AreaToEffect, see StoredObjects) and
// disables the areas; opening unlocks them only when the gate has slid aside. While locked the cell keeps
// locking each frame, so an object put back into it (a reset) stays in. The gate slides kSlideSeconds between
// the local x positions kClosedX and kOpenX; taps are ignored while it slides, and a slide started by
// LockCell or UnlockCell mid-slide replaces the running one, so the gate always ends shut or open.
//
// The scene starts in the state isOpen names; the first close is silent. A tap held on the gate holds the
// camera pan and the world-busy lock until the finger lifts (also when the cell is switched off meanwhile).
// Logs "NAME is open" / "NAME is shut" when a slide ends.
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/containers/TapLock.h"
#include "game/world/Interactable.h"

namespace vet {

class CellDoorHandler : public TapLock {
 public:
  static constexpr float kClosedX = 1.55f;
  static constexpr float kOpenX = -1.37f;
  static constexpr float kSlideSeconds = 0.5f;

  eng::Handle<eng::Collider> OpenState, CloseState;
  std::vector<eng::Handle<eng::Collider>> AreaToEffect;
  eng::Handle<eng::GameObject> Gate, GreenLight, Redight;
  bool isOpen = false;
  Clip OpenSound, CloseSound;

  void LockCell();
  void UnlockCell();
  void OnTouchBegin(eng::Vec3 screenPosition) override;
  void OnTouchEnded() override;

  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

  bool working() const { return working_; }

 private:
  // Slides the gate to local x `to`, then runs `done` unless another slide began meanwhile.
  void slide(float to, void (CellDoorHandler::*done)());
  void shut();
  void opened();
  void releaseLocks();

  bool working_ = false;
  bool locked_ = false;     // from the start of a close to the end of an open
  bool holdsLocks_ = false;  // this cell set the pan and world-busy locks for the finger that is down
};

}  // namespace vet
