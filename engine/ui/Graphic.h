#pragma once
// Graphic: base of UI elements that draw (Image, Text). raycastTarget elements take pointer presses.
//
// Drawn colour = color * tint, channel by channel: `color` is the element's own (scene files, tweens, play
// script alpha checks), `tint` belongs to whoever styles it (a Button's normal, pressed and disabled looks), so
// neither overwrites the other.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Paintable.h"

namespace eng {

class RectTransform;

class Graphic : public Component, public Paintable {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  Color tint{1, 1, 1, 1};

  RectTransform* rect() const;
  Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
  virtual void submit(DrawList& out) = 0;
  Color& paintedColor() override { return color; }

 protected:
  // A vertex at a screen point (bottom-left pixels), in the DrawList's top-left pixels.
  static Vertex drawVertex(Vec2 screen, Color color, Vec2 uv);
};

}  // namespace eng
