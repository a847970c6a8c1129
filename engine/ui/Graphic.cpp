/*
 * Gives UI elements their rectangle lookup and the flip into draw coordinates.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rect() const { return gameObject().getComponent<RectTransform>(); }

Vertex Graphic::drawVertex(Vec2 screen, Color color, Vec2 uv) {
  // On a screen 720 pixels high, y 100 becomes 620.
  return {{screen.x, static_cast<float>(Camera::screenHeight()) - screen.y}, color, uv};
}

}  // namespace eng
