#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Platform.h"

namespace {

using eng::ScreenRect;

void expectRect(const ScreenRect& r, ScreenRect want) {
  EXPECT_NEAR(r.x, want.x, 0.01f);
  EXPECT_NEAR(r.y, want.y, 0.01f);
  EXPECT_NEAR(r.w, want.w, 0.01f);
  EXPECT_NEAR(r.h, want.h, 0.01f);
}

struct ScreenCase {
  int width, height;
  float match;
  float scale;            // expected screen pixels per canvas unit
  ScreenRect corner;      // 200 x 100 pinned 10, 20 inside the top-right corner, in canvas units
  float minimumWidth = 0;
};

class RectLayoutAtResolution : public testing::TestWithParam<ScreenCase> {};

TEST_P(RectLayoutAtResolution, CanvasScalesAndAnchorsFollowTheScreen) {
  const ScreenCase& c = GetParam();
  uitest::UiScene ui(c.width, c.height);
  ui.canvas->referenceResolution = {1280, 720};
  ui.canvas->matchWidthOrHeight = c.match;
  ui.canvas->minimumWidth = c.minimumWidth;
  EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f);

  eng::RectTransform* corner = ui.addRect("Corner", ui.canvas->gameObject(), 0, 0, 200, 100);
  corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  corner->setAnchoredPosition({-10, -20});
  expectRect(corner->canvasRect(), c.corner);
  ScreenRect screen = corner->screenRect();
  expectRect(screen, {c.corner.x * c.scale, c.corner.y * c.scale, 200 * c.scale, 100 * c.scale});
  // Pinned to the corner: the same margin from the screen's top-right at every size.
  EXPECT_NEAR(screen.x + screen.w, c.width - 10 * c.scale, 0.01f);
  EXPECT_NEAR(screen.y + screen.h, c.height - 20 * c.scale, 0.01f);

  // Stretched over the whole canvas with a 20-unit inset.
  eng::RectTransform* panel = ui.addRect("Panel", ui.canvas->gameObject(), 0, 0, -40, -40);
  panel->anchorMin = {0, 0};
  panel->anchorMax = {1, 1};
  panel->pivot = {0.5f, 0.5f};
  panel->setAnchoredPosition({0, 0});
  eng::Vec2 size = ui.canvas->size();
  expectRect(panel->canvasRect(), {20, 20, size.x - 40, size.y - 40});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RectLayoutAtResolution,
    testing::Values(ScreenCase{1280, 720, 0.5f, 1.0f, {1070, 600, 200, 100}},
                    ScreenCase{1920, 1080, 0.0f, 1.5f, {1070, 600, 200, 100}},
                    // 5:4, matching width: the canvas grows taller.
                    ScreenCase{1280, 1024, 0.0f, 1.0f, {1070, 904, 200, 100}},
                    // 5:4, matching height: the canvas gets narrower (900 x 720 units).
                    ScreenCase{1280, 1024, 1.0f, 1024.0f / 720.0f, {690, 600, 200, 100}},
                    // Matching height, with 1100 units that must fit across: a 20:9 screen keeps the height's
                    // scale (the canvas grows wider); 5:4 would be 900 units wide, so it shrinks to fit 1100.
                    ScreenCase{2400, 1080, 1.0f, 1.5f, {1390, 600, 200, 100}, 1100},
                    ScreenCase{1280, 1024, 1.0f, 1280.0f / 1100.0f, {890, 760, 200, 100}, 1100}));

TEST(RectLayout, MatchHalfwayIsTheGeometricMean) {
  uitest::UiScene ui(1280, 1440);  // width ratio 1, height ratio 2
  EXPECT_NEAR(ui.canvas->scaleFactor(), std::sqrt(2.0f), 1e-4f);
}

TEST(RectLayout, LocalScaleScalesAboutThePivotAndCarriesChildren) {
  uitest::UiScene ui;
  eng::RectTransform* parent = ui.addRect("Parent", ui.canvas->gameObject(), 0, 0, 400, 200);
  parent->anchorMin = parent->anchorMax = parent->pivot = {0.5f, 0.5f};
  parent->setAnchoredPosition({0, 0});
  parent->gameObject().setLocalScale({2, 2, 1});
  eng::RectTransform* child = ui.addRect("Child", parent->gameObject(), 10, 10, 50, 50);

  expectRect(parent->canvasRect(), {240, 160, 800, 400});
  // Unscaled the child sits at (450, 270); the parent's scale about (640, 360) doubles its offset and size.
  expectRect(child->canvasRect(), {260, 180, 100, 100});
  EXPECT_EQ(child->layout().scale, (eng::Vec2{2, 2}));

  // The anchored position is the object's local position: moving the object moves the element.
  child->gameObject().setLocalPosition({20, 10, 5});
  expectRect(child->canvasRect(), {280, 180, 100, 100});
  EXPECT_EQ(child->anchoredPosition(), (eng::Vec2{20, 10}));
}

TEST(RectLayout, ObjectsWithoutRectTransformPassTheParentRectangleOn) {
  uitest::UiScene ui;
  eng::RectTransform* box = ui.addRect("Box", ui.canvas->gameObject(), 100, 100, 300, 200);
  eng::GameObject* group = ui.scene().createObject("Group", &box->gameObject());
  group->setLocalPosition({999, 999, 0});  // no RectTransform: not part of the layout
  eng::RectTransform* inner = ui.addRect("Inner", *group, 0, 0, 0, 0);
  inner->anchorMin = {0, 0};
  inner->anchorMax = {1, 1};
  expectRect(inner->canvasRect(), {100, 100, 300, 200});
}

// A notch stand-in on a 20:9 screen (1.5 screen pixels per canvas unit, matching height): a corner control
// with the safe-area flag keeps its margin from the safe edge, one without it and a full-screen picture keep the
// screen's edges, and insets the device reports later (a phone turned over) are followed from the next frame.
TEST(RectLayout, SafeAreaElementsAnchorInsideTheInsets) {
  uitest::UiScene ui(2400, 1080);
  ui.canvas->matchWidthOrHeight = 1;
  auto& device = dynamic_cast<eng::DesktopDevice&>(ui.engine.platform().device());
  device.setSafeAreaInsets({120, 30, 0, 60});  // left, top, right, bottom in screen pixels
  ui.engine.frame();

  auto pinned = [&](const std::string& name, eng::Vec2 corner, eng::Vec2 margin, bool safe) {
    eng::RectTransform* rt = ui.addRect(name, ui.canvas->gameObject(), 0, 0, 100, 100);
    rt->anchorMin = rt->anchorMax = rt->pivot = corner;
    rt->setAnchoredPosition(margin);
    rt->safeArea = safe;
    return rt;
  };
  eng::RectTransform* gear = pinned("Gear", {0, 1}, {10, -10}, true);
  eng::RectTransform* next = pinned("Next", {1, 0}, {-10, 10}, true);
  eng::RectTransform* plain = pinned("Plain", {0, 1}, {10, -10}, false);
  eng::RectTransform* backdrop = ui.addRect("Backdrop", ui.canvas->gameObject(), 0, 0, 0, 0);
  backdrop->anchorMin = {0, 0};
  backdrop->anchorMax = {1, 1};
  backdrop->safeArea = false;

  expectRect(gear->screenRect(), {120 + 15, 1080 - 30 - 15 - 150, 150, 150});
  expectRect(next->screenRect(), {2400 - 15 - 150, 60 + 15, 150, 150});
  expectRect(plain->screenRect(), {15, 1080 - 15 - 150, 150, 150});
  expectRect(backdrop->screenRect(), {0, 0, 2400, 1080});

  device.setSafeAreaInsets({0, 0, 90, 0});
  ui.engine.frame();
  expectRect(gear->screenRect(), {15, 1080 - 15 - 150, 150, 150});
  expectRect(next->screenRect(), {2400 - 90 - 15 - 150, 15, 150, 150});
}

TEST(ScreenInsets, ADeviceReportingTooMuchStillLeavesHalfTheScreen) {
  struct Case {
    eng::ScreenInsets reported, kept;
  } cases[] = {
      {{120, 30, 0, 60}, {120, 30, 0, 60}},
      {{-5, 0, 5000, 900}, {0, 0, 600, 270}},  // 2400 x 1080: a quarter is 600 across, 270 up
  };
  for (const Case& c : cases) EXPECT_EQ(c.reported.fittedTo(2400, 1080), c.kept);
}

}  // namespace
