/*
 * Tracks the enabled cameras and converts between world units, bottom-left screen pixels and
 * top-left draw pixels. Enabling and disabling a camera maintain the list that main() searches.
 * The conversions read the object's position and the running Renderer's size on each call, so a
 * move or resize needs no refresh. Without a Renderer the sizes come from a default EngineConfig,
 * while renderToTexture throws.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Running.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Enabled cameras on active objects, in the order they were enabled.
std::vector<Camera*>& activeCameras() {
  static std::vector<Camera*> list;
  return list;
}

}  // namespace

ENG_COMPONENT(Camera) {
  t.field("orthographicSize", &Camera::orthographicSize, 0.01f, 1000.0f);  // half the view's height
  t.field("backgroundColor", &Camera::backgroundColor);
}

void Camera::onEnable() { activeCameras().push_back(this); }

// std::erase keeps the remaining cameras in order, which main() relies on for "first".
void Camera::onDisable() { std::erase(activeCameras(), this); }

Camera* Camera::main() {
  auto& list = activeCameras();
  for (Camera* c : list)
    if (c->gameObject().compareTag("MainCamera")) return c;
  return list.empty() ? nullptr : list.front();
}

int Camera::screenWidth() {
  const Renderer* renderer = Running<Renderer>::get();
  return renderer ? renderer->width() : EngineConfig{}.width;
}

int Camera::screenHeight() {
  const Renderer* renderer = Running<Renderer>::get();
  return renderer ? renderer->height() : EngineConfig{}.height;
}

ScreenInsets Camera::safeArea() {
  const Renderer* renderer = Running<Renderer>::get();
  return renderer ? renderer->safeArea() : ScreenInsets{};
}

float Camera::aspect() const {
  int h = screenHeight();
  // A zero height yields a square aspect instead of a division by zero.
  return h > 0 ? static_cast<float>(screenWidth()) / static_cast<float>(h) : 1.0f;
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  Vec3 centre = gameObject().position();
  // Sizes are raised to at least 1 because both are divisors below.
  float w = static_cast<float>(std::max(1, screenWidth())), h = static_cast<float>(std::max(1, screenHeight()));
  return {centre.x + (screen.x / w - 0.5f) * 2 * halfWidth(), centre.y + (screen.y / h - 0.5f) * 2 * orthographicSize, 0};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  Vec3 centre = gameObject().position();
  float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
  float hw = halfWidth(), hh = orthographicSize;
  return {((world.x - centre.x) / (2 * hw) + 0.5f) * w, ((world.y - centre.y) / (2 * hh) + 0.5f) * h, 0};
}

Vec2 Camera::toDrawSpace(Vec3 world) const { return drawMapping().apply(world); }

Camera::DrawMapping Camera::drawMapping() const {
  Vec3 centre = gameObject().position();
  float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
  // The negative y scale flips world y-up to pixel y-down. With height 900, orthographicSize 5 and
  // centre.y 2, scale.y is -90 and offset.y is 450 + 180 = 630, so world y 2 lands on pixel 450,
  // the middle.
  Vec2 scale{w / (2 * halfWidth()), -h / (2 * orthographicSize)};
  return {scale, {w * 0.5f - centre.x * scale.x, h * 0.5f - centre.y * scale.y}};
}

Bounds Camera::viewBounds() const { return {gameObject().position().xy(), {halfWidth(), orthographicSize}}; }

std::shared_ptr<Texture> Camera::renderToTexture(int width, int height) const {
  Renderer* renderer = Running<Renderer>::get();
  if (!renderer) throw std::logic_error("no renderer");
  return renderer->renderToTexture(*this, width, height);
}

}  // namespace eng
