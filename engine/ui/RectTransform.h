#pragma once
// RectTransform: the layout of a UI element inside its parent's rectangle (the canvas for top elements), in
// canvas units (reference-resolution pixels).
//
// The element's anchored position IS its object's local position (x, y), so position tweens move UI too;
// its object's local scale scales the rectangle about the pivot. Anchors and pivot are 0..1 from bottom-left.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, bottom-left origin
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // size beyond the anchors' span, in canvas units

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // Rectangle in canvas units relative to the canvas's bottom-left, scale included.
  ScreenRect canvasRect() const;
  // Rectangle in screen pixels.
  ScreenRect screenRect() const;
  Canvas* canvas() const;
};

}  // namespace eng
