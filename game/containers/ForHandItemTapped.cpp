/*
 * Polls the pointer each frame and, on a press inside its collider, detaches the held object and
 * makes it ItemMover's selected item. Tapped sets the two shared stop flags and Up clears them.
 * isTapped records that this component set them, so the release of some other press leaves them
 * alone.
 */
#include "game/containers/ForHandItemTapped.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/containers/StoredObjects.h"
#include "game/world/CameraController.h"
#include "game/world/Interactable.h"
#include "game/world/ItemMover.h"

namespace vet {

ENG_COMPONENT(ForHandItemTapped) {
  t.field("ObjectToSwitch", &ForHandItemTapped::ObjectToSwitch);
  t.field("MyParent", &ForHandItemTapped::MyParent);
}

void ForHandItemTapped::onStart() {
  myCollider = gameObject().getComponent<eng::Collider>();
  isTapped = false;
}

void ForHandItemTapped::onUpdate() {
  eng::Input& input = eng::system<eng::Input>();
  // Press is handled before release, so a press and lift within one frame still clears both flags.
  if (input.primaryDown()) Tapped(StoredObjects::PointerWorld());
  if (input.primaryUp() && isTapped) Up();
}

// Climbs the whole parent chain, so the object counts as held at any depth below this area.
bool ForHandItemTapped::holding() const {
  if (!ObjectToSwitch) return false;
  for (const eng::GameObject* o = ObjectToSwitch->gameObject().parent(); o; o = o->parent())
    if (o == &gameObject()) return true;
  return false;
}

bool ForHandItemTapped::Tapped(eng::Vec2 at) {
  if (!myCollider || !myCollider->isActiveAndEnabled() || !myCollider->bounds().contains(at)) return false;
  if (StoredObjects::TapsBlocked() || ItemMover::stop || !holding()) return false;
  CameraController::stop = true;
  ItemMover::stop = true;
  Interactable& item = *ObjectToSwitch;
  eng::GameObject& object = item.gameObject();
  ItemMover::selectedItem = &object;
  for (auto* r : object.getComponentsInChildren<eng::SpriteRenderer>(false)) r->sortingLayerName = world::kDragLayer;
  // Detached before the transform is set: without a parent, the local scale written next is also
  // the world scale.
  object.setParent(nullptr);
  object.setLocalScale(item.originalScale);
  object.setRotation(item.originalRotation);
  object.setPosition({at.x, at.y, 0});
  item.ChildOfPAO = false;
  // Taken after the move, so it is the finger's point and not the place in the holder.
  ItemMover::previousPosition = object.position();
  isTapped = true;
  return true;
}

void ForHandItemTapped::Up() {
  CameraController::stop = false;
  ItemMover::stop = false;
  isTapped = false;
}

}  // namespace vet
