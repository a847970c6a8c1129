/*
 * Hands out objects from a pool, one per pointer press, with currentIndexToActive marking the next
 * slot. onStart makes the pooled objects undraggable, and onPointerDown frees one, then either
 * drops it through InteractedWith or passes the press on to ItemMover. The camera is locked at the
 * press and unlocked when the pointer goes up.
 */
#include "game/world/ObjectGenerator.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/world/CameraController.h"
#include "game/world/Interactable.h"
#include "game/world/ItemMover.h"

namespace vet {

ENG_COMPONENT(ObjectGenerator) {
  t.field("arrayOfObjectsHolding", &ObjectGenerator::arrayOfObjectsHolding);
  t.field("currentIndexToActive", &ObjectGenerator::currentIndexToActive);
  t.field("isGenerateInfinite", &ObjectGenerator::isGenerateInfinite);
  t.field("isObjectToHideAutoAtStart", &ObjectGenerator::isObjectToHideAutoAtStart);
  t.field("instantiationPoint", &ObjectGenerator::instantiationPoint);
  t.field("isObjectPickWhenClick", &ObjectGenerator::isObjectPickWhenClick);
  t.field("tappingSound", &ObjectGenerator::tappingSound);
}

void ObjectGenerator::onStart() {
  for (auto& o : arrayOfObjectsHolding) {
    if (!o) continue;
    if (auto* item = o->getComponent<Interactable>()) item->isAllowToDrag = false;
    if (isObjectToHideAutoAtStart) o->setActive(false);
  }
}

void ObjectGenerator::handOutSpare() {
  // Child 0 is never handed out. Child 1 is taken each time, and once it has left, the next child
  // moves up to that index.
  if (gameObject().childCount() < 2) return;
  eng::GameObject* spare = gameObject().child(1);
  spare->setActive(true);
  if (instantiationPoint) spare->setPosition(instantiationPoint->position());
  if (auto* item = spare->getComponent<Interactable>()) {
    item->isAllowToDrag = true;
    item->InteractedWith();
  }
  // InteractedWith may already have given the object a new parent, which must be kept. It is
  // detached only if it still hangs under the dispenser.
  if (spare->parent() == &gameObject()) spare->setParent(nullptr);
}

void ObjectGenerator::onPointerDown(const eng::PointerEvent& event) {
  if (GameManager::Instance().ForUI || ItemMover::selectedItem) return;
  CameraController::stop = true;
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(tappingSound);
  int count = static_cast<int>(arrayOfObjectsHolding.size());
  // With three pooled objects the fourth press arrives with index 3: an infinite dispenser wraps
  // to 0, a finite one turns to its spares.
  if (currentIndexToActive >= count) {
    if (!isGenerateInfinite) return handOutSpare();
    currentIndexToActive = 0;
  }
  // An empty infinite pool gets here with index 0, which would be out of range below.
  if (count == 0) return;
  eng::GameObject* object = arrayOfObjectsHolding[static_cast<std::size_t>(currentIndexToActive)].get();
  // Advanced before the null test, so an object that no longer exists costs one press and does not
  // block the slots after it.
  ++currentIndexToActive;
  if (!object) return;
  object->setParent(nullptr);
  object->setActive(true);
  auto* item = object->getComponent<Interactable>();
  if (item) item->isAllowToDrag = true;
  if (isObjectPickWhenClick) {
    eng::Camera* camera = eng::Camera::main();
    eng::Vec3 world = camera ? camera->screenToWorld(event.position) : eng::Vec3(event.position);
    object->setPosition({world.x, world.y, 0});
    // The mover searches for draggable items around the touched point, so the object must already
    // be active, draggable and under the finger. The mover may still choose another item there
    // with a higher sorting order.
    if (ItemMover* mover = ItemMover::instance.get()) mover->OnTouchBegin({event.position.x, event.position.y, 0});
  } else {
    if (instantiationPoint) object->setPosition(instantiationPoint->position());
    if (item) item->InteractedWith();
  }
}

void ObjectGenerator::onPointerUp(const eng::PointerEvent&) {
  if (!GameManager::Instance().ForUI) CameraController::stop = false;
}

}  // namespace vet
