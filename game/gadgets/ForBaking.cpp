/*
 * Runs an oven as a small state machine polled each frame. Food behind a closed door arms the
 * collider, a tap on it disables the door and starts the bake, and baked() swaps the food's sprite
 * and opens the door. The alpha of Chicken doubles as the bake timer, running from 0 to 1.
 */
#include "game/gadgets/ForBaking.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Systems.h"
#include "game/containers/LockerObject.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"
#include "game/world/CameraController.h"
#include "game/world/ItemMover.h"

namespace vet {

ENG_COMPONENT(ForBaking) {
  t.field("OvenPlacingArea", &ForBaking::OvenPlacingArea);
  t.field("BakedChicken", &ForBaking::BakedChicken);
  t.field("ovenDoor", &ForBaking::ovenDoor);
  t.field("Chicken", &ForBaking::Chicken);
}

void ForBaking::onStart() {
  myCollider = gameObject().getComponent<eng::Collider>();
  // Stays off until onUpdate finds food inside and the door closed, so an empty oven cannot be
  // tapped.
  if (myCollider) myCollider->setEnabled(false);
  if (Chicken) Chicken->color = {1, 1, 1, 0};
  hasChild = isTapped = startBaking = false;
}

void ForBaking::onUpdate() {
  bool food = OvenPlacingArea && OvenPlacingArea->childCount() > 0;
  bool doorClosed = ovenDoor && ovenDoor->CurrentState() == lockerState::close;
  // hasChild means food inside and door closed, not food alone. The collider is switched only when
  // this changes; otherwise the next frame would enable again the collider that the tap had just
  // turned off for the bake.
  if (hasChild && (!food || !doorClosed)) {
    hasChild = false;
    if (myCollider) myCollider->setEnabled(false);
  } else if (!hasChild && food && doorClosed) {
    hasChild = true;
    if (myCollider) myCollider->setEnabled(true);
    isTapped = false;
  }

  eng::Input& input = eng::system<eng::Input>();
  if (input.primaryDown() && myCollider && myCollider->enabled() &&
      myCollider->bounds().contains(StoredObjects::PointerWorld())) {
    if (GameManager::Instance().ForUI) return;
    // Static flags, held until the pointer is released, so that the same press does not also move
    // the camera or an item.
    CameraController::stop = true;
    ItemMover::stop = true;
    isTapped = true;
    eng::Log::info("Here");
    if (ovenDoor) ovenDoor->setEnabled(false);
    myCollider->setEnabled(false);
    startBaking = true;
  }
  // isTapped limits this to a press that began on the oven, so other releases leave the two stops
  // alone.
  if (input.primaryUp() && isTapped) {
    CameraController::stop = false;
    ItemMover::stop = false;
    isTapped = false;
  }

  if (!startBaking || !Chicken) return;
  // The bake lasts about 1 / kBakeRate seconds: a rate of 0.2 would take five.
  if (Chicken->color.a < 1) Chicken->color.a += kBakeRate * eng::Time::deltaTime();
  else baked();
}

void ForBaking::baked() {
  startBaking = false;
  if (ovenDoor) ovenDoor->setEnabled(true);
  // Once the door is no longer closed, onUpdate clears hasChild and turns this collider off again.
  if (myCollider) myCollider->setEnabled(true);
  if (OvenPlacingArea && OvenPlacingArea->childCount() > 0)
    if (auto* food = OvenPlacingArea->child(0)->getComponentInChildren<eng::SpriteRenderer>()) food->sprite = BakedChicken;
  // Back to transparent, which also rewinds the timer for the next bake.
  Chicken->color = {1, 1, 1, 0};
  eng::Log::info("The oven has baked");
  if (ovenDoor) ovenDoor->CurrentState(lockerState::open);
}

}  // namespace vet
