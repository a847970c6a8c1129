// Line mode of the mask canvas: the preview while pressed, the line drawn on release (pointer and touch),
// snapping, and the modes that paint nothing; touch strokes leaving and re-entering the canvas.
#include <gtest/gtest.h>

#include "MaskWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

using eng::GameObject;
using vettest::MaskWorld;

namespace {

const eng::Vec3 kFar{99999, 99999, 99999};

class MaskLinesTest : public MaskWorld {
 protected:
  vet::LumaroMasking* lineCanvas(std::function<void(vet::LumaroMasking&)> more = {}) {
    auto marker = std::make_shared<eng::Prefab>(
        "marker", nlohmann::json{{"name", "Marker"}, {"components", {{{"type", "SpriteRenderer"}}}}});
    auto* c = canvas(picture(), [&](vet::LumaroMasking& m) {
      m.gameObject().addComponent<eng::LineRenderer>();
      m.previewLineCircle = marker;
      m.drawMode = vet::DrawMode::ShapeLines;
      m.brushSize = 8;  // line ends reach 8 * 0.25 = 2 pixels further
      if (more) more(m);
    });
    c->SetBrushSize(1);  // a dab on every position of the line: the line is easy to read
    c->SetBrushSize(8);  // spacing 2
    return c;
  }
  GameObject* marker(int which) {
    int seen = 0;
    for (auto& root : scene().roots())
      if (root->name() == "Marker" && seen++ == which) return root.get();
    return nullptr;
  }
  static void expectAt(eng::Vec3 actual, eng::Vec3 expected) { expectNear(actual, expected, 1e-3f); }
};

}  // namespace

TEST_F(MaskLinesTest, PointerLinePreviewsWhilePressedAndIsDrawnReachingAQuarterBrushPastBothEnds) {
  auto* c = lineCanvas();
  auto* line = c->gameObject().getComponent<eng::LineRenderer>();
  expectAt(line->getPosition(0), kFar);
  ASSERT_TRUE(marker(0) && marker(1));
  EXPECT_NEAR(marker(0)->localScale().x, 8 * 0.8f * 4 / 64, 1e-4f) << "the brush's size, in world units";
  press(worldOf(10, 16));
  EXPECT_TRUE(c->lineStarted());
  expectAt(line->getPosition(0), c->PixelToWorld(10, 16));
  expectAt(marker(0)->position(), c->PixelToWorld(10, 16));
  moveTo(worldOf(40, 16), 3);
  expectAt(line->getPosition(1), c->PixelToWorld(40, 16));
  expectAt(marker(1)->position(), c->PixelToWorld(40, 16));
  EXPECT_EQ(transparent(*c), 0u) << "nothing is drawn while placing";
  release();
  EXPECT_FALSE(c->lineStarted());
  expectAt(line->getPosition(0), kFar);
  expectAt(marker(1)->position(), kFar);
  // The pointer sits at (40.5, 16.5): the quarter brush (2) along the slightly slanted unit vector truncates
  // to 1, so the line runs from x = 9 to 41; at spacing 2 the dabs fall on 11, 14, ..., 41 and reach 8
  // pixels left and 7 right of each.
  EXPECT_EQ(c->buffer().alphaAt(3, 16), 0);
  EXPECT_EQ(c->buffer().alphaAt(2, 16), 255);
  EXPECT_EQ(c->buffer().alphaAt(48, 16), 0);
  EXPECT_EQ(c->buffer().alphaAt(49, 16), 255);
}

TEST_F(MaskLinesTest, SnappedLinesStartAndEndOnTheGrid) {
  auto* c = lineCanvas([](vet::LumaroMasking& m) {
    m.snapLinesToGrid = true;
    m.gridResolution = 4;  // cells of 16 pixels
  });
  c->SetBrushSize(1);
  press(worldOf(21, 20));
  moveTo(worldOf(45, 20), 2);
  release();
  EXPECT_EQ(c->buffer().alphaAt(16, 16), 0) << "the first point snapped to (16, 16)";
  EXPECT_EQ(c->buffer().alphaAt(32, 16), 0) << "the end snapped to (32, 16)";
  EXPECT_EQ(c->buffer().alphaAt(33, 16), 255);
  EXPECT_EQ(c->buffer().alphaAt(21, 20), 255);
}

TEST_F(MaskLinesTest, TouchLineEndsWhenTheLastFingerIsGoneWithoutTheExtension) {
  auto* c = lineCanvas([](vet::LumaroMasking& m) { m.enableTouch = true; });
  c->SetBrushSize(1);
  engine.input().injectFinger(2, true, screen(worldOf(10, 8)));
  frames();
  engine.input().injectFinger(2, true, screen(worldOf(30, 8)));
  frames();
  EXPECT_EQ(transparent(*c), 0u);
  engine.input().injectFinger(2, false, screen(worldOf(30, 8)));
  frames(2);  // the touch ends, and the next frame has none
  EXPECT_EQ(c->buffer().alphaAt(10, 8), 0);
  EXPECT_EQ(c->buffer().alphaAt(30, 8), 0);
  EXPECT_EQ(c->buffer().alphaAt(31, 8), 255) << "no quarter-brush extension in touch mode";
  EXPECT_EQ(c->buffer().alphaAt(9, 8), 0) << "a radius-1 dab takes its left neighbour";
  EXPECT_EQ(c->buffer().alphaAt(8, 8), 255);
}

TEST_F(MaskLinesTest, FillPatternAndEraserModesTakeInputButPaintNothing) {
  for (auto mode : {vet::DrawMode::FloodFill, vet::DrawMode::Pattern, vet::DrawMode::Eraser}) {
    auto* c = canvas(picture(), [mode](vet::LumaroMasking& m) {
      m.drawMode = mode;
      m.connectBrushStokes = true;
      m.realTimeTexUpdate = false;
      m.textureUpdateSpeed = 1000;
    }, "Mode" + std::to_string(static_cast<int>(mode)));
    press(worldOf(20, 20));  // the first frame uploads; the next waits 1000 s
    frames();
    EXPECT_TRUE(c->textureNeedsUpdate) << "marked for upload";
    release();
    EXPECT_EQ(transparent(*c), 0u);
    eng::Engine::destroyImmediate(&c->gameObject());
  }
}

TEST_F(MaskLinesTest, TouchStrokesRejoinAfterLeavingButALockedCanvasIgnoresTouchesBeginningOutside) {
  auto* c = canvas(picture(), [](vet::LumaroMasking& m) {
    m.enableTouch = true;
    m.connectBrushStokes = true;
    m.brushSize = 4;
  });
  auto finger = [&](int id, bool down, eng::Vec3 at) { engine.input().injectFinger(id, down, screen(at)); };
  finger(0, true, worldOf(6, 6));
  frames();
  finger(0, true, {0, 4, 0});  // off the canvas: nothing
  frames();
  finger(0, true, worldOf(58, 6));  // back: joined from (6, 6)
  frames();
  finger(0, false, worldOf(58, 6));
  frames(2);
  EXPECT_EQ(c->buffer().alphaAt(32, 6), 0) << "touch mode joins the return to the last position";

  auto* locked = canvas(picture(), [](vet::LumaroMasking& m) {
    m.enableTouch = true;
    m.useLockArea = true;
    m.brushSize = 4;
  }, "Locked", {0, 3, 0});
  engine.input().setMultiTouch(true);
  finger(1, true, {-7, 3, 0});  // begins off the locked canvas: ends this frame's touch handling
  finger(2, true, {0, 3, 0});
  frames();
  EXPECT_EQ(transparent(*locked), 0u);
  finger(2, true, {0.5f, 3, 0});  // moved later: painted
  frames();
  EXPECT_GT(transparent(*locked), 0u);
}
