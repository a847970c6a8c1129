/*
 * Looks up the configured component and operation by name at each tap, through the engine's type
 * registry, so this code depends on no concrete target class.
 */
#include "game/foundation/TapOperation.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(TapOperation) {
  t.field("target", &TapOperation::target);
  t.field("component", &TapOperation::component);
  t.field("operation", &TapOperation::operation);
}

void TapOperation::onPointerDown(const eng::PointerEvent&) {
  if (GameManager::Instance().ForUI || !target) return;
  for (auto& c : target->components()) {
    const eng::TypeInfo* type = eng::Registry::typeOf(*c);
    // A call that returns false lets the search go on to the next component, so the warning
    // appears only when none accepted the operation.
    if (type && type->name == component && type->call(*c, operation, {})) return;
  }
  eng::Log::warning("TapOperation: " + target->name() + " has no " + component + "." + operation);
}

}  // namespace vet
