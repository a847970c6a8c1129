#pragma once
// NoseGems: the picking point at the tip of the elephant's tweezers, for germs and ants alike (both tagged
// "Germ"), a GermPicker: what it takes rides at the tip's centre.
#include "game/vettools/GermPicker.h"

namespace vet {

class NoseGems : public GermPicker<NoseGems> {
 public:
  static constexpr eng::Vec3 kCarryAt{0, 0, 0};
};

}  // namespace vet
