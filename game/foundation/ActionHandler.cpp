/*
 * Registers the component with isDragable as its single named field.
 */
#include "game/foundation/ActionHandler.h"

#include "engine/content/Registry.h"

namespace vet {

ENG_COMPONENT(ActionHandler) { t.field("isDragable", &ActionHandler::isDragable); }

}  // namespace vet
