#pragma once
// ItemMover: the one drag service of a world scene. On MainScript's TouchBegin it picks the topmost draggable
// Interactable under the finger (GetHighestSortingOrderTapping; the first in query order on ties), makes it
// follow the finger within the drag limits, optionally scales it with its height on the screen (a character
// carried over a floor with depth follows the floor's size instead: CharacterManager), and 0.05 s
// after the finger lifts brings it wholly into the view, clear of the UI's buttons, and hands it to its drop
// resolution (InteractedWith).
// A pick-up ends any landing move of the object still under way, so nothing pulls it away from the finger. An
// object that another component put into selectedItem (a holder hands it over) follows the finger with no
// offset.
//
// Class-wide drag state shared by every world component:
//   selectedItem      the held object, or none;
//   previousPosition  where the held object was picked up (world);
//   stop              the world-busy lock: nothing is picked up while it is set. Set at pick-up and while a
//                     placement animates; the landing, resets and the character bar release it.
// Both stop and CameraController::stop are cleared when an item mover is created, so a scene left in the
// middle of a placement does not leave the next world scene locked.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"
#include "game/foundation/TouchFeed.h"

namespace vet {

class Interactable;

class ItemMover : public eng::Component, public Published<ItemMover> {
 public:
  static eng::Handle<eng::GameObject> selectedItem;
  static eng::Vec3 previousPosition;
  static bool stop;

  static constexpr float kReleaseDelay = 0.05f;

  eng::Handle<eng::GameObject> leftStop, rightStop;
  unsigned interactableLayer = ~0u;
  bool isScalingEffectUse = true;
  float TopYLimit = 0;
  float BottomYLimit = -2;
  float minScaling = 0.4f, maxScaling = 1;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  void OnTouchBegin(eng::Vec3 screenPosition);
  void OnTouchMoved();
  void OnTouchEnded();
  void ChangeMyScaleAccordingToWorld(eng::GameObject& object) const;

  // The draggable Interactable under a world point, or nullptr.
  Interactable* PickAt(eng::Vec3 world) const;
  // Moves the object sideways until its box lies wholly within the camera's view and clear of the UI's
  // buttons (FreeView, when it fits): a held object let go with a part past the screen's side, or under a
  // button in a corner, lands where the child sees it and can take it again.
  static void bringIntoView(eng::GameObject& object);

 private:
  eng::Sequence release();
  float scaleAt(float y) const;

  eng::Vec3 offset_;                       // from the finger to the object it picked up...
  eng::Handle<eng::GameObject> offsetOf_;  // ...this one
  TouchFeed touches_;
};

}  // namespace vet
