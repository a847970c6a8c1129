#pragma once
// KeepInView: scenery laid out for a 16:9 screen (the menu's sun near its right edge) that must stay whole on a
// narrower one. When its scene starts, the object moves sideways just far enough that its picture (the
// SpriteRenderer on it) lies within the main camera's view from left to right; where it already does, as on
// 16:9 and wider screens, it stays exactly where the scene put it. A picture wider than the view is centred on
// it. Only the sides are looked at: the top and bottom of the view are the same on every shape.
//
// For a camera that stays put (the menus): the view is taken once, at the start.
#include "engine/api/Core.h"

namespace vet {

class KeepInView : public eng::Component {
 public:
  void onStart() override;
};

}  // namespace vet
