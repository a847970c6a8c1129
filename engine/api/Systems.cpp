/*
 * Forwards to the engine object, so callers need not include Engine.h.
 */
#include "engine/api/Systems.h"

#include "engine/runtime/Engine.h"

namespace eng {

bool overlayHoldsPointer() { return Engine::get().overlayHoldsPointer(); }

}  // namespace eng
