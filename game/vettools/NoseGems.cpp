/*
 * Registers the component, with the inherited Temp handle as its one field.
 */
#include "game/vettools/NoseGems.h"

#include "engine/api/Content.h"

namespace vet {

ENG_COMPONENT(NoseGems) { t.field("Temp", &NoseGems::Temp); }

}  // namespace vet
