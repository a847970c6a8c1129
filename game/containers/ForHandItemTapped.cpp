/*
 * Polls the primary pointer and, on a press over its own collider, passes the held object to the
 * item mover through that class's statics. Tapped makes all its checks before it changes anything,
 * so a refused tap has no effect.
 */
#include "game/containers/ForHandItemTapped.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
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
  eng::Input& input = eng::Input::get();
  if (input.primaryDown()) Tapped(StoredObjects::PointerWorld());
  // The isTapped test keeps the lift of some other touch from clearing locks this area did not
  // take.
  if (input.primaryUp() && isTapped) Up();
}

bool ForHandItemTapped::holding() const {
  if (!ObjectToSwitch) return false;
  // Climbs the whole parent chain, so an object several levels below the area still counts as
  // held.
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
  // Detaching comes first: with no parent, the local scale set next is the world scale and the
  // holder's own scale does not distort it.
  object.setParent(nullptr);
  object.setLocalScale(item.originalScale);
  object.setRotation(item.originalRotation);
  object.setPosition({at.x, at.y, 0});
  item.ChildOfPAO = false;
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
