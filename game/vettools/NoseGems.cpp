#include "game/vettools/NoseGems.h"

#include "engine/content/Registry.h"

namespace vet {

ENG_COMPONENT(NoseGems) { t.field("Temp", &NoseGems::Temp); }

}  // namespace vet
