#pragma once
// ScaleIcons: sizes an icon strip by the main camera when its object is switched on: local scale
// (180 s, 180 s, 1) for an orthographic size s, and its world x moved to the left edge of the screen.
#include "engine/api/Core.h"

namespace vet {

class ScaleIcons : public eng::Component {
 public:
  static constexpr float kScalePerSize = 180;
  void onEnable() override;
};

}  // namespace vet
