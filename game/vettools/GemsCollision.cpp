#include "game/vettools/GemsCollision.h"

#include "engine/content/Registry.h"

namespace vet {

ENG_COMPONENT(GemsCollision) { t.field("Temp", &GemsCollision::Temp); }

}  // namespace vet
