#pragma once
// Canvas: a screen-space UI root. Canvas units are reference-resolution pixels, scaled to the screen by
// matching width and height (0 = width, 1 = height, 0.5 = geometric mean). Canvases draw over the world,
// lower sortingOrder first; inside a canvas elements draw in hierarchy order (later on top).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  float scaleFactor() const;  // screen pixels per canvas unit
  Vec2 size() const;          // canvas size in canvas units (screen size / scale factor)
};

}  // namespace eng
