#pragma once
// StoredObjects: what lockers, curtains and cells do to the placing areas they close over.
//
// An area with points holds at most one object per point (the point's first child); an area without points
// holds its objects as direct children. Locking clears the stored objects' isAllowToDrag and disables the
// area's collider, so nothing is dragged out and nothing dropped in; unlocking undoes both. With `hide` the
// area's object goes inactive too (and everything on it disappears). With `deep` every Interactable on the
// area's object and its active descendants is switched as well (drawers holding drawers).
//
// Also the world point under a screen position (main camera, z = 0) that the tap handlers test.
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Physics.h"

namespace vet {

class Interactable;

struct StoredObjects {
  using Areas = std::vector<eng::Handle<eng::Collider>>;

  // Sets isAllowToDrag on the objects stored in the area's PlacingObjectData (none: nothing).
  static void SetDraggable(eng::Collider& area, bool allow, bool deep);
  // Locks (lock = true) or unlocks every area, in order.
  static void Switch(const Areas& areas, bool lock, bool hide, bool deep);
  // The object stored on the area's point k, or nullptr.
  static Interactable* OnPoint(eng::GameObject& area, std::size_t k);

  static eng::Vec2 WorldPoint(eng::Vec3 screen);
  // The primary pointer's world point.
  static eng::Vec2 PointerWorld();
  // The ways a tap may be ignored by the world's tap handlers: a UI panel, a mini game, a held object.
  static bool TapsBlocked(bool alsoWhileDragging = true);
};

}  // namespace vet
