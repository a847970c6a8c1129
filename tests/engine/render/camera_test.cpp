/*
 * Checks the camera's conversions between world units, screen pixels and drawing coordinates, and
 * which camera counts as the main one. Each case builds a world of its own screen size, works out
 * the expected view by hand and then sends points both ways through the conversions. Depth is not
 * compared.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"

using namespace eng;
using rendertest::RenderWorld;

namespace {

struct CameraCase {
  int width, height;
  float size;
  Vec3 position;
};

void expectNear(Vec3 a, Vec3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
}

}  // namespace

TEST(Camera, MapsScreenCornersAndRoundTripsAtSeveralSizesAndPositions) {
  const CameraCase cases[] = {
      {1280, 720, 5, {0, 0, -10}},
      {800, 600, 3, {2, -1, 0}},
      {640, 1136, 7.5f, {-10, 4, -10}},
      {200, 100, 1, {0.25f, 0.5f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " size " << c.size);
    RenderWorld world(c.width, c.height);
    Camera* cam = world.camera(c.position, c.size);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // size is half the view's height, and the width follows from the screen's shape: 1280 x 720 at
    // size 5 gives 5 * 1280 / 720, about 8.89 units each side.
    const float halfWidth = c.size * w / h;
    EXPECT_EQ(Camera::screenWidth(), c.width);
    EXPECT_EQ(Camera::screenHeight(), c.height);
    EXPECT_FLOAT_EQ(cam->halfWidth(), halfWidth);

    // Screen origin is the bottom-left corner of the view; the top-right pixel corner is its top-right.
    expectNear(cam->screenToWorld({0, 0, 0}), c.position - Vec3{halfWidth, c.size, 0}, 1e-4f);
    expectNear(cam->screenToWorld({w, h, 0}), c.position + Vec3{halfWidth, c.size, 0}, 1e-4f);
    expectNear(cam->screenToWorld({w / 2, h / 2, 0}), c.position, 1e-4f);
    Bounds view = cam->viewBounds();
    expectNear(view.center, c.position.xy(), 1e-5f);
    EXPECT_FLOAT_EQ(view.extents.x, halfWidth);
    EXPECT_FLOAT_EQ(view.extents.y, c.size);

    // The last point moves with the camera and lies outside the view in some cases (7 units up
    // when size is 5): conversion must not clamp to the screen.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1.5f, -2.25f, 0}, c.position + Vec3{-3, 7, 0}}) {
      Vec3 screen = cam->worldToScreen(p);
      expectNear(cam->screenToWorld(screen), p, 1e-3f);
      // SDL's pixels count from the top.
      Vec2 draw = cam->toDrawSpace(p);
      EXPECT_NEAR(draw.x, screen.x, 1e-3f);
      EXPECT_NEAR(draw.y, h - screen.y, 1e-3f);
    }
    // The tolerance is looser here because it is in pixels: in the first case one unit is 720 / 10
    // = 72 pixels, which magnifies rounding in the world position.
    for (Vec3 s : {Vec3{0, 0, 0}, Vec3{17, 300, 0}, Vec3{w, 1, 0}})
      expectNear(cam->worldToScreen(cam->screenToWorld(s)), s, 1e-2f);
  }
}

TEST(Camera, MainIsTheFirstTaggedMainCameraElseTheFirstActive) {
  RenderWorld world;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* plain = world.scene().createObject("Plain");
  auto* first = plain->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  // Added after the untagged camera, so it can win only by its tag, not by order.
  Camera* tagged = world.camera({0, 0, 0}, 5);
  EXPECT_EQ(Camera::main(), tagged);
  tagged->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), first);
  // The tagged camera's object is still inactive, so disabling this component leaves no candidate.
  // Both ways of switching a camera off are covered.
  first->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}
