#pragma once
// Graphic: base of UI elements that draw (Image, Text). raycastTarget elements take pointer presses.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class DrawList;
class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  RectTransform* rect() const;
  virtual void submit(DrawList& out) = 0;
};

}  // namespace eng
