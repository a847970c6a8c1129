#pragma once
// GemsCollision: the picking point at the tip of the lion's tweezers, a GermPicker: the germ it takes rides a
// little off the tip's centre.
#include "game/vettools/GermPicker.h"

namespace vet {

class GemsCollision : public GermPicker<GemsCollision> {
 public:
  static constexpr eng::Vec3 kCarryAt{0.04f, 0.04f, 0};
};

}  // namespace vet
