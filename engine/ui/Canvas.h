#pragma once
// Canvas: a screen-space UI root covering the whole screen. Canvas units are reference-resolution pixels,
// scaled to the screen by matching width and height: the scale factor is
//   2 ^ lerp(log2(screen width / reference width), log2(screen height / reference height), matchWidthOrHeight)
// (0 = match width, 1 = match height, 0.5 = geometric mean), and no more than lets `minimumWidth` canvas units
// (when set) fit across the screen: matching the height keeps controls the same share of a screen's height on
// every shape, while a canvas laid out wide still fits a narrow screen. Canvases draw over the world, lower sortingOrder
// first (equal orders: scene order); inside a canvas elements draw in hierarchy order (later on top). A Canvas
// below another one is a canvas of its own, sorted by its own order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  float minimumWidth = 0;  // canvas units that always fit across the screen; 0: no such bound
  int sortingOrder = 0;

  float scaleFactor() const;  // screen pixels per canvas unit
  Vec2 size() const;          // canvas size in canvas units (screen size / scale factor)
};

}  // namespace eng
