/*
 * Shared helpers for the containers: locking stored items, mapping the pointer to world space and
 * testing whether taps are blocked. Switch sets isAllowToDrag through SetDraggable and then
 * switches the area colliders. The functions keep no state of their own and read the camera, the
 * input and the game flags on each call.
 */
#include "game/containers/StoredObjects.h"

#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"
#include "game/world/Interactable.h"
#include "game/world/ItemMover.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

// The item on point k is the first child of the area's child k; a missing or empty point gives
// nullptr.
Interactable* StoredObjects::OnPoint(eng::GameObject& area, std::size_t k) {
  if (k >= area.childCount()) return nullptr;
  eng::GameObject* point = area.child(k);
  return point->childCount() > 0 ? point->child(0)->getComponent<Interactable>() : nullptr;
}

void StoredObjects::SetDraggable(eng::Collider& area, bool allow, bool deep) {
  eng::GameObject& o = area.gameObject();
  auto* data = o.getComponent<PlacingObjectData>();
  // An area without PlacingObjectData is skipped whole, deep pass included, though Switch still
  // toggles its collider.
  if (!data) return;
  if (!data->arrayOfPoints.empty()) {
    // Just the count comes from arrayOfPoints; the points themselves are looked up as children by
    // index.
    for (std::size_t k = 0; k < data->arrayOfPoints.size(); ++k)
      if (Interactable* item = OnPoint(o, k)) item->isAllowToDrag = allow;
  } else {
    for (const auto& child : o.children())
      if (auto* item = child->getComponent<Interactable>()) item->isAllowToDrag = allow;
  }
  if (deep)
    for (Interactable* item : o.getComponentsInChildren<Interactable>()) item->isAllowToDrag = allow;
}

void StoredObjects::Switch(const Areas& areas, bool lock, bool hide, bool deep) {
  // A pass of its own: the flags of all areas are set before any area is switched or hidden.
  for (const auto& a : areas)
    if (a) SetDraggable(*a, !lock, deep);
  for (const auto& a : areas) {
    if (!a) continue;
    a->setEnabled(!lock);
    if (hide) a->gameObject().setActive(!lock);
  }
}

eng::Vec2 StoredObjects::WorldPoint(eng::Vec3 screen) {
  eng::Camera* camera = eng::Camera::main();
  // Without a main camera the screen coordinates pass through unchanged.
  eng::Vec3 w = camera ? camera->screenToWorld(screen) : screen;
  return {w.x, w.y};
}

eng::Vec2 StoredObjects::PointerWorld() {
  eng::Vec2 p = eng::system<eng::Input>().primaryPosition();
  return WorldPoint({p.x, p.y, 0});
}

bool StoredObjects::TapsBlocked(bool alsoWhileDragging) {
  const GameManager& game = GameManager::Instance();
  return game.ForUI || game.ForMiniGame || (alsoWhileDragging && ItemMover::selectedItem);
}

}  // namespace vet
