/*
 * Exposes isDragable as a named field; the callbacks are not registered.
 */
#include "game/foundation/ActionHandler.h"

#include "engine/api/Content.h"

namespace vet {

ENG_COMPONENT(ActionHandler) { t.field("isDragable", &ActionHandler::isDragable); }

}  // namespace vet
