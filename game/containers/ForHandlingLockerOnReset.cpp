/*
 * Watches for the change from no child to some child and sets isAllowToDrag on the first child at
 * that moment; with no myLocker set, the item becomes undraggable.
 */
#include "game/containers/ForHandlingLockerOnReset.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/containers/LockerObject.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(ForHandlingLockerOnReset) { t.field("myLocker", &ForHandlingLockerOnReset::myLocker); }

void ForHandlingLockerOnReset::onUpdate() {
  bool occupied = gameObject().childCount() > 0;
  if (!hasChild && occupied) {
    hasChild = true;
    if (auto* item = gameObject().child(0)->getComponent<Interactable>())
      item->isAllowToDrag = myLocker && myLocker->CurrentState() != lockerState::close;
  } else if (hasChild && !occupied) {
    hasChild = false;
  }
}

}  // namespace vet
