#pragma once
// FreeView: where on the screen a dropped object may come to rest, so that the child sees it and can take it
// again: within the camera's view and clear of the UI's buttons (a press there would be the button's).
//
// The buttons stand in the screen's corners and edges (the gear, home, friends). A button whose rows reach the
// object's rows closes the screen from its own side (the nearer half) to its inner edge, so the object moves
// sideways the least way into what is left, as it does past the screen's side. Only buttons a press reaches
// count (one under a pop-up's shade is not there for the child). Where the object is too wide for what the
// buttons leave, only the view counts; where it is wider than the view, it stays centred in it.
#include "engine/api/Core.h"

namespace vet {

class FreeView {
 public:
  struct Span {
    float lo, hi;  // world x
    float clamp(float x) const;
  };
  // The range the centre of a box `half` wide and high may take when its centre is at height y (world
  // units). With no camera, anywhere.
  static Span at(eng::Vec2 half, float y);
};

}  // namespace vet
