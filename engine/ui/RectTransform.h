#pragma once
// RectTransform: the layout of a UI element inside its parent's rectangle (the canvas for top elements), in
// canvas units (reference-resolution pixels).
//
// The element's anchored position IS its object's local position (x, y), so position tweens move UI too;
// its object's local scale scales the rectangle about the pivot, and with it every child. Anchors and pivot
// are 0..1 from bottom-left.
//
// Layout, in the parent rectangle P (the canvas's full rectangle for an element right under the canvas):
//   anchor box  = from P.min + anchorMin * P.size to P.min + anchorMax * P.size
//   size        = anchor box size + sizeDelta
//   pivot point = the anchor box's point at `pivot` + anchored position
//   rectangle   = size placed so that its point at `pivot` is the pivot point, then scaled about the pivot.
// An object between an element and its canvas that has no RectTransform passes its parent's rectangle on
// unchanged. UI elements do not rotate.
//
// Safe area: an element with `safeArea` set lays out in its parent's rectangle cut to the screen's safe area
// (Camera::safeArea), so a control anchored to a corner stays clear of a notch or rounded corners while a
// full-screen picture (without the flag) still covers the whole screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, bottom-left origin
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

// Where an element lands on its canvas: its rectangle and the scale it is drawn at (its own local scale
// times its ancestors'), both in canvas units.
struct RectLayout {
  ScreenRect rect;
  Vec2 scale{1, 1};
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // size beyond the anchors' span, in canvas units
  bool safeArea = false;     // anchored within the safe area of the parent's rectangle

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // Rectangle in canvas units relative to the canvas's bottom-left, scale included.
  ScreenRect canvasRect() const;
  // Rectangle in screen pixels.
  ScreenRect screenRect() const;
  Canvas* canvas() const;

  RectLayout layout() const;
  // Screen pixels per canvas unit times the element's scale: the size one canvas unit is drawn at.
  Vec2 screenScale() const;
};

}  // namespace eng
