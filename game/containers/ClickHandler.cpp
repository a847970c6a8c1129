/*
 * Toggles a fridge door on each press, resizing its tap shape and freeing or locking the food
 * together.
 */
#include "game/containers/ClickHandler.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(ClickHandler) {
  t.field("parentObject", &ClickHandler::parentObject);
  t.field("fridgeCollider", &ClickHandler::fridgeCollider);
}

void ClickHandler::setFood(bool draggable) const {
  if (!parentObject) return;
  for (const auto& shelf : parentObject->children()) {
    // Shelves without a point, and points without food, are skipped.
    if (shelf->childCount() == 0) continue;
    eng::GameObject* point = shelf->child(0);
    if (point->childCount() == 0) continue;
    if (auto* food = point->child(0)->getComponent<Interactable>()) food->isAllowToDrag = draggable;
  }
}

void ClickHandler::onPointerDown(const eng::PointerEvent&) {
  const std::string& name = gameObject().name();
  float height = name == "UpperDoor" ? 3.f : name == "LowerDoor" ? 2.f : 0.f;
  // Leaves before the toggle, so other objects never count as open.
  if (height == 0) return;
  check = !check;
  if (fridgeCollider) {
    // Open, the 0.5 wide shape around x 1.0 reaches from 0.75 to 1.25, ending where the closed one
    // does.
    fridgeCollider->offset = {check ? kOpenOffsetX : 0.f, 0};
    fridgeCollider->size = {check ? kOpenWidth : kClosedWidth, height};
  }
  setFood(check);
}

}  // namespace vet
