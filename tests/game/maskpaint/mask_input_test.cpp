// Painting the mask canvas from input: the pointer, a followed tool, fingers, and the upload of what changed.
#include <gtest/gtest.h>

#include "MaskWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using eng::GameObject;
using vettest::MaskWorld;

namespace {

class MaskInputTest : public MaskWorld {
 protected:
  vet::LumaroMasking* rubbed(std::function<void(vet::LumaroMasking&)> setUp = {}) {
    return canvas(picture(), [&](vet::LumaroMasking& m) {
      m.brushSize = 4;  // dabs 7 positions apart along a line still overlap
      // Runs after the default brush size is set, so a test can override it.
      if (setUp) setUp(m);
    });
  }
};

}  // namespace

TEST_F(MaskInputTest, APointerStrokeRubsAlongItsPathAndJoinsItsPositions) {
  auto* c = rubbed([](vet::LumaroMasking& m) { m.connectBrushStokes = true; });
  press(worldOf(8, 16));
  EXPECT_EQ(c->buffer().alphaAt(8, 16), 0);
  // Each step is 24 pixels while a dab is only 8 wide, so the unbroken row checked below needs the
  // joining line.
  moveTo(worldOf(56, 16), 2);  // two big steps: the line between them is dabbed too
  release();
  for (int x = 8; x <= 56; ++x) EXPECT_EQ(c->buffer().alphaAt(x, 16), 0) << x;
  EXPECT_EQ(c->buffer().alphaAt(30, 25), 255);
  // A new stroke is not joined to the last one.
  press(worldOf(8, 4));
  release();
  // A line from the last stroke's end (56, 16) to the new start (8, 4) would pass column 30 at
  // about row 9.5, so this pixel would be rubbed.
  EXPECT_EQ(c->buffer().alphaAt(30, 10), 255);
  EXPECT_EQ(c->texture()->pixels()[((kH - 1 - 16) * kW + 30) * 4 + 3], 0) << "the texture shows it (rows from the top)";
}

TEST_F(MaskInputTest, AFollowedToolPaintsWhereItIsWhileThePointerIsHeld) {
  GameObject* tool = make("Sponge", worldOf(50, 8));
  auto* c = rubbed([&](vet::LumaroMasking& m) {
    m.isFollowObject = true;
    m.objectToFollow = tool;
  });
  press({-6, 3, 0});  // far off the canvas: only the tool's place counts
  EXPECT_EQ(c->buffer().alphaAt(50, 8), 0);
  tool->setPosition(worldOf(20, 24));
  // The tool's new place is picked up on a frame, with the pointer still held and not moved.
  frames();
  EXPECT_EQ(c->buffer().alphaAt(20, 24), 0);
  release();
  tool->setPosition(worldOf(40, 20));
  frames();
  EXPECT_EQ(c->buffer().alphaAt(40, 20), 255) << "nothing while the pointer is up";
}

TEST_F(MaskInputTest, LeavingTheCanvasStartsAFreshSegmentOnReturn) {
  auto* c = rubbed([](vet::LumaroMasking& m) { m.connectBrushStokes = true; });
  press(worldOf(4, 4));
  moveTo({5, 5, 0}, 1);  // off the quad
  moveTo(worldOf(60, 28), 1);
  release();
  EXPECT_EQ(c->buffer().alphaAt(4, 4), 0);
  EXPECT_EQ(c->buffer().alphaAt(60, 28), 0);
  // (32, 16) is the midpoint between (4, 4) and (60, 28), where a joined line would have to pass.
  EXPECT_EQ(c->buffer().alphaAt(32, 16), 255) << "no line across the gap";
}

TEST_F(MaskInputTest, ACanvasPaintsOnlyWhereTheRayHitsItNotWhereItHitsAnotherCanvas) {
  auto* left = canvas(picture(), {}, "Left", {-3, 0, 0});
  auto* right = canvas(picture(), {}, "Right", {3, 0, 0});
  press({3, 0, 0});  // the right canvas's centre
  release();
  EXPECT_EQ(transparent(*left), 0u);
  EXPECT_GT(transparent(*right), 0u);
}

TEST_F(MaskInputTest, NothingPaintsUnderTheUiOrWhileStopped) {
  auto* c = rubbed();
  GameObject* ui = make("UI");
  ui->addComponent<eng::Canvas>();
  GameObject* panel = make("Panel", {}, ui);
  auto* rect = panel->addComponent<eng::RectTransform>();
  // Larger than the 1280 x 720 screen, so the panel covers the canvas wherever it is pressed.
  rect->sizeDelta = {2000, 2000};
  panel->addComponent<eng::Image>();
  press(worldOf(10, 10));
  release();
  EXPECT_EQ(transparent(*c), 0u);
  // The panel goes first, so that stopTouch alone blocks the second press.
  panel->setActive(false);
  c->stopTouch = true;
  press(worldOf(10, 10));
  release();
  EXPECT_EQ(transparent(*c), 0u);
  c->stopTouch = false;
  // The same point paints once both obstacles are gone, which shows that the two earlier presses
  // were blocked and did not simply miss.
  press(worldOf(10, 10));
  release();
  EXPECT_GT(transparent(*c), 0u);
}

TEST_F(MaskInputTest, EachFingerPaintsItsOwnStrokeAndOddFingerIdsAreIgnored) {
  auto* c = rubbed([](vet::LumaroMasking& m) {
    m.enableTouch = true;
    m.connectBrushStokes = true;
  });
  engine.input().setMultiTouch(true);
  auto finger = [&](int id, bool down, eng::Vec3 at) { engine.input().injectFinger(id, down, screen(at)); };
  finger(3, true, worldOf(4, 4));
  // 19 is the highest finger id with a slot; 20 is the first one ignored.
  finger(19, true, worldOf(4, 28));
  finger(20, true, worldOf(60, 16));
  frames();
  for (int step = 1; step <= 2; ++step) {
    // The fingers move from column 4 to 30 and then 56. Gaps of 26 pixels are far wider than a
    // dab, so each row is filled only if each finger keeps its own last position.
    finger(3, true, worldOf(4 + 26.0f * step, 4));
    finger(19, true, worldOf(4 + 26.0f * step, 28));
    frames();
  }
  for (int x = 4; x <= 56; ++x) {
    EXPECT_EQ(c->buffer().alphaAt(x, 4), 0) << x;
    EXPECT_EQ(c->buffer().alphaAt(x, 28), 0) << x;
  }
  // Column 30 is where both fingers stand after the first step, so a line between them would cross
  // this pixel.
  EXPECT_EQ(c->buffer().alphaAt(30, 16), 255) << "the two fingers' strokes are not joined to each other";
  EXPECT_EQ(c->buffer().alphaAt(60, 16), 255) << "finger 20 has no slot";
  EXPECT_TRUE(eng::Log::contains("ignores finger 20"));
}

TEST_F(MaskInputTest, UploadsSendOnlyTheChangedRectangleAndArePacedWhenAsked) {
  auto* c = rubbed([](vet::LumaroMasking& m) {
    // With real-time updates off, uploads wait for textureUpdateSpeed, in seconds of game time.
    m.realTimeTexUpdate = false;
    m.textureUpdateSpeed = 0.1f;
  });
  press(worldOf(10, 10));
  // 256 bytes, against 64 * 32 * 4 = 8192 for the whole texture.
  EXPECT_EQ(c->lastUploadBytes(), 8u * 8 * 4) << "a radius-4 dab: 8 x 8 pixels";
  const auto version = c->texture()->version();
  int uploads = 0;
  for (int i = 0; i < 30; ++i) {  // half a second of strokes
    moveTo(worldOf(10.0f + static_cast<float>(i % 20), 10), 1);
    // Counts at most one upload per frame, and relies on the version rising by one with each. Half
    // a second at 0.1 s apart gives about five, and the bounds of 3 and 6 leave room for where the
    // frames fall.
    if (c->texture()->version() != version + static_cast<unsigned>(uploads)) ++uploads;
  }
  release();
  EXPECT_GE(uploads, 3);
  EXPECT_LE(uploads, 6) << "at most one upload per 0.1 s of game time";
  EXPECT_EQ(c->buffer().alphaAt(25, 10), 0) << "the buffer changes at once";
}
