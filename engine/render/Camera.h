#pragma once
// Camera: orthographic. The object's world position is the centre of the view; orthographicSize is half the
// view's height in world units (5 shows 10 units high, about 17.8 wide at 16:9). The width follows the
// screen's aspect (no letterboxing). The camera object's rotation and scale are not applied.
//
// Screen coordinates: pixels, origin at the BOTTOM-left of the window, y up (the same for input, the camera and
// play scripts). The DrawList uses SDL's top-left pixels; Camera::toDrawSpace converts.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScreenInsets.h"

namespace eng {

class Texture;

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.55f, 0.82f, 0.99f, 1};

  // The main camera: the first active camera whose object is tagged "MainCamera", else the first active one
  // ("first" in the order the cameras were enabled); nullptr when there is none.
  static Camera* main();

  // Screen size in pixels (window or headless picture; the picture's size while rendering into a texture).
  static int screenWidth();
  static int screenHeight();
  // The screen's safe area (Renderer::safeArea): what a notch or rounded corners leave for the game.
  static ScreenInsets safeArea();

  float aspect() const;
  float halfWidth() const { return orthographicSize * aspect(); }
  Vec3 screenToWorld(Vec3 screen) const;  // z of the result is 0
  Vec3 worldToScreen(Vec3 world) const;   // z of the result is 0
  Vec2 toDrawSpace(Vec3 world) const;     // world to SDL pixels (y down)
  Bounds viewBounds() const;              // world rectangle the camera shows

  // World to SDL pixels as one scale and offset, worked out once so that renderables need not ask for the
  // camera's position and the screen size at every vertex.
  struct DrawMapping {
    Vec2 scale, offset;
    Vec2 apply(Vec3 world) const { return {world.x * scale.x + offset.x, world.y * scale.y + offset.y}; }
  };
  DrawMapping drawMapping() const;

  // Renders the running scenes through this camera into a new picture of `width` x `height`.
  std::shared_ptr<Texture> renderToTexture(int width, int height) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
