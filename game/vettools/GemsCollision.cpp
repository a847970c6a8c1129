/*
 * Registers the component and exposes the inherited Temp handle as a field.
 */
#include "game/vettools/GemsCollision.h"

#include "engine/api/Content.h"

namespace vet {

ENG_COMPONENT(GemsCollision) { t.field("Temp", &GemsCollision::Temp); }

}  // namespace vet
