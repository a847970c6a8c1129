/*
 * Compares the occupancy of myChild with the last one seen and switches its own collider only on a
 * change; an unset myChild counts as empty.
 */
#include "game/containers/HandlingBedIssue.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"

namespace vet {

ENG_COMPONENT(HandlingBedIssue) { t.field("myChild", &HandlingBedIssue::myChild); }

void HandlingBedIssue::onUpdate() {
  bool occupied = myChild && myChild->childCount() > 0;
  if (occupied == hasChild) return;
  hasChild = occupied;
  if (auto* box = gameObject().getComponent<eng::Collider>()) box->setEnabled(!occupied);
}

}  // namespace vet
