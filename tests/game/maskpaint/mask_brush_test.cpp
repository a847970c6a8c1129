// The pixel primitives of the mask canvas: the circle dab (spans against the per-offset definition), the
// line walk, restore and point writes, and the kept count of transparent pixels.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "MaskWorld.h"
#include "game/maskpaint/MaskBuffer.h"

using vet::MaskBuffer;
using vettest::MaskWorld;

namespace {

// A buffer whose clear image has transparent pixels on a diagonal band, painted with a few random alphas.
MaskBuffer patterned(int w, int h, unsigned seed) {
  MaskBuffer b;
  b.allocate(w, h);
  // The vector starts as zeros, so the blue byte, which the loop does not write, stays 0.
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &clear[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[3] = (x + y) % 7 == 0 ? 0 : 255;
    }
  // This stores the image to restore from; the next call puts it on the canvas. The dabs come
  // last, so the canvas and its clear image differ.
  b.setClearImage(clear);
  b.copyClearImage();
  // A fixed seed makes two calls with the same arguments give equal buffers, which the comparison
  // of the two circle methods relies on.
  std::mt19937 rng(seed);
  // The dabs use alpha 0, 100 or 200, so the canvas holds transparent and half-transparent pixels
  // besides the band.
  for (int i = 0; i < 20; ++i)
    b.circle(static_cast<int>(rng() % w), static_cast<int>(rng() % h), 3, {static_cast<std::uint8_t>(rng() % 3 * 100)});
  return b;
}

std::vector<std::uint8_t> bytesOf(const MaskBuffer& b) { return {b.bytes(), b.bytes() + b.byteCount()}; }

}  // namespace

TEST(MaskBuffer, SpanCircleWritesExactlyWhatThePerOffsetDabWrites) {
  struct Case {
    const char* what;
    int x, y, radius;
    MaskBuffer::Alpha alpha;
  };
  // The canvas is 60 by 40, so (59, 39) is its last pixel and radius 999 covers all of it. The
  // true in {255, true} asks for the clear image's alpha in place of the number.
  const Case cases[] = {{"inside, clear to 0", 30, 20, 6, {0}},         {"radius 24 over the edges", 10, 5, 24, {0}},
                        {"corner", 0, 0, 5, {128}},                      {"far corner", 59, 39, 4, {7}},
                        {"restore the clear alpha", 25, 18, 9, {255, true}}, {"radius 1", 12, 12, 1, {0}},
                        {"outside entirely", -30, 80, 5, {0}},           {"huge", 20, 20, 999, {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two equal starting buffers, so any difference afterwards comes from the circle methods.
    MaskBuffer spans = patterned(60, 40, 3), offsets = patterned(60, 40, 3);
    spans.circle(c.x, c.y, c.radius, c.alpha);
    offsets.circleByOffsets(c.x, c.y, c.radius, c.alpha);
    EXPECT_EQ(bytesOf(spans), bytesOf(offsets));
    // transparentCount() is kept up to date by the writes, while countTransparent() scans the
    // pixels. Both methods have to keep the first equal to the second.
    EXPECT_EQ(spans.transparentCount(), spans.countTransparent());
    EXPECT_EQ(offsets.transparentCount(), offsets.countTransparent());
  }
}

TEST(MaskBuffer, SmallDabsAndTheChangedRectangle) {
  MaskBuffer b;
  b.allocate(10, 10);
  b.fill(255, 255, 255, 255);
  // Throws away the rectangle left by the fill. Otherwise the next one would cover the whole
  // canvas instead of the dab.
  b.takeChanged();
  b.circle(5, 5, 1, {0});  // radius 1: the pixel, its left and its lower neighbour
  EXPECT_EQ(b.countTransparent(), 3u);
  EXPECT_EQ(b.alphaAt(5, 5), 0);
  EXPECT_EQ(b.alphaAt(4, 5), 0);
  EXPECT_EQ(b.alphaAt(5, 4), 0);
  MaskBuffer::Rect r = b.takeChanged();
  // The rectangle is the box around the dab, x 4 to 5 and y 4 to 5, so it includes (4, 4) although
  // that pixel was not painted.
  EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.width, r.height}), (std::array<int, 4>{4, 4, 2, 2}));
  b.circle(0, 9, 3, {0});  // a corner: only the quarter inside
  r = b.takeChanged();
  // Radius 3 reaches from -3 to +2. Around (0, 9) that is x -3 to 2, cut to 0 to 2, and y 6 to 11,
  // cut to 6 to 9: 3 wide and 4 high.
  EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.width, r.height}), (std::array<int, 4>{0, 6, 3, 4}));
  EXPECT_TRUE(b.takeChanged().empty());
  // Byte writes: any offset whose four bytes fit, nothing otherwise.
  const std::uint8_t zero[4] = {0, 0, 0, 0};
  // The buffer has 400 bytes: offset 396 writes the last four, while 397 would need byte 400 and
  // is refused.
  EXPECT_TRUE(b.writeBytes(b.byteCount() - 4, zero));
  EXPECT_FALSE(b.writeBytes(b.byteCount() - 3, zero));
  EXPECT_TRUE(b.writeBytes(2, zero));  // straddles pixels 0 and 1: the alpha of pixel 0 goes
  EXPECT_EQ(b.alphaAt(0, 0), 0);
  EXPECT_EQ(b.transparentCount(), b.countTransparent());
}

TEST(MaskBuffer, KeptTransparentCountMatchesAFullCountAfterRandomStrokesOfEveryKind) {
  MaskBuffer b = patterned(97, 53, 11);
  b.allocateLockMask();
  // Eight bytes are two pixels, so every second pixel is opened to the brush. As the width of 97
  // is odd, the open pixels form a chequerboard.
  for (std::size_t i = 0; i < b.byteCount(); i += 8) b.lockMaskBytes()[i] = 1;
  std::vector<std::uint8_t> brush(9 * 7 * 4);
  // Only the brush's alpha bytes are filled; they spread over the whole range, so blends of many
  // strengths occur.
  for (std::size_t i = 3; i < brush.size(); i += 4) brush[i] = static_cast<std::uint8_t>(i * 37 % 256);
  std::mt19937 rng(5);
  for (int step = 0; step < 3000; ++step) {
    // x runs from -10 to 109 and y from -10 to 69 on a 97 by 53 canvas, so strokes also cross or
    // miss each edge.
    const int x = static_cast<int>(rng() % 120) - 10, y = static_cast<int>(rng() % 80) - 10;
    // A quarter of the strokes use 255, which the circle and the custom brush treat as a restore.
    // The others use 0, 1 or 2, to catch a count that takes nearly transparent for transparent.
    const auto alpha = static_cast<std::uint8_t>(rng() % 4 == 0 ? 255 : rng() % 3);
    switch (rng() % 9) {
      case 0: b.circle(x, y, static_cast<int>(rng() % 30), {alpha, alpha == 255}); break;
      case 1: b.restoreCircle(x, y, static_cast<int>(rng() % 10)); break;
      // Strength goes up to 3.99, so blends also overshoot and wrap, and may land on alpha 0 or
      // leave it.
      case 2: b.customBrush(x, y, {brush.data(), 9, 7}, static_cast<float>(rng() % 400) / 100, {alpha, alpha == 255}, rng() % 2, 0); break;
      case 3: {
        const std::uint8_t px[4] = {1, 2, 3, alpha};
        // The offset can fall up to seven bytes past the end, so refused writes are tried too.
        // Offsets that are not multiples of four touch two pixels.
        b.writeBytes(rng() % (b.byteCount() + 8), px);
        break;
      }
      // Operations on the whole canvas are kept rare, so that many strokes build up between them.
      // This one comes about once in 450 steps, or some seven times in the run.
      case 4: if (rng() % 50 == 0) b.zeroAlpha(); break;
      case 5: if (rng() % 50 == 0) b.copyClearImage(); break;
      case 6: if (rng() % 80 == 0) b.fill(9, 9, 9, alpha); break;
      default: b.circle(x, y, 24, {0}); break;
    }
    // Checked after each step and fatal, so the step named in the message is the one that broke
    // the count.
    ASSERT_EQ(b.transparentCount(), b.countTransparent()) << "after step " << step;
  }
}

TEST(MaskBuffer, CustomBrushMovesAlphaPartWayAndSkipsZeroBrushPixelsAndLockedOnes) {
  MaskBuffer b;
  b.allocate(8, 8);
  b.fill(0, 0, 0, 200);
  std::vector<std::uint8_t> brush(2 * 1 * 4, 0);
  brush[3] = 255;  // first brush pixel full, second 0
  // A full brush pixel at strength 0.01 gives a factor of 0.0255, and strength 1 gives 2.55. The
  // call returns the factor it used.
  float f = b.customBrush(3, 3, {brush.data(), 2, 1}, 0.01f, {0}, false, -1);
  EXPECT_NEAR(f, 0.0255f, 1e-6f);
  EXPECT_EQ(b.alphaAt(3, 3), 194);  // 0.0255 * (0 - 200) + 200 = 194.9, truncated
  EXPECT_EQ(b.alphaAt(4, 3), 200) << "a brush pixel of alpha 0 never changes the canvas";
  // A blend factor above 1 overshoots: 2.55 * (0 - 194) + 194 = -300.7 -> -300, low 8 bits 212.
  b.customBrush(3, 3, {brush.data(), 2, 1}, 1, {0}, false, 0);
  EXPECT_EQ(b.alphaAt(3, 3), 212);
  b.allocateLockMask();
  // The true turns the lock mask on. Without it the pixel would move again: 2.55 * (0 - 212) + 212
  // = -328.6, cut to -328, low 8 bits 184.
  b.customBrush(3, 3, {brush.data(), 2, 1}, 1, {0}, true, 0);
  EXPECT_EQ(b.alphaAt(3, 3), 212) << "a lock mask of zeros lets nothing through";
}

// ---- through the canvas

class MaskDrawTest : public MaskWorld {};

TEST_F(MaskDrawTest, LineWalkDabsEveryPositionWhenSpacingIsZeroAndEveryseventhByDefault) {
  auto* c = canvas();
  c->SetBrushSize(1);  // spacing 1 / 4 = 0
  c->paintColor = {0, 0, 0, 0};
  c->DrawLine(0, 0, 3, 2);
  // Dabs at (0,0) (1,0) (1,1) (2,1) (3,1) (3,2); a radius-1 dab takes the pixel, its left and its lower one.
  std::set<std::pair<int, int>> expected;
  // The walk stays near the lower left corner, so only negative coordinates need to be dropped
  // from the expected set.
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}})
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, -1}})
      if (x + dx >= 0 && y + dy >= 0) expected.insert({x + dx, y + dy});
  std::set<std::pair<int, int>> painted;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (c->buffer().alphaAt(x, y) == 0) painted.insert({x, y});
  // Comparing whole sets also catches pixels painted where none should be.
  EXPECT_EQ(painted, expected);

  // A fresh canvas keeps spacing 6 even with brushSize 2 set in the scene: the 7th, 14th, ... positions.
  auto* spaced = canvas(picture(), [](vet::LumaroMasking& m) { m.brushSize = 1; }, "Spaced", {0, 5, 0});
  spaced->DrawLine(0, 10, 5, 10);  // six positions: no dab
  EXPECT_EQ(transparent(*spaced), 0u);
  // Each line counts its positions from the start. Had the six positions before been carried over,
  // the first dab would have come at x = 0.
  spaced->DrawLine(0, 10, 13, 10);  // fourteen positions: dabs at x = 6 and x = 13
  EXPECT_EQ(spaced->buffer().alphaAt(6, 10), 0);
  EXPECT_EQ(spaced->buffer().alphaAt(13, 10), 0);
  EXPECT_EQ(spaced->buffer().alphaAt(7, 10), 255);
  // Two dabs of three pixels each, and nothing from the first, shorter line.
  EXPECT_EQ(transparent(*spaced), 6u);
}

TEST_F(MaskDrawTest, OpaquePaintRestoresTheStartingAlphaAndRestoreAndPointWritesKeepTheirBounds) {
  // Canvas pixel (10, 10) is transparent in the starting picture.
  auto* c = canvas(picture(kW, kH, [](int x, int y) { return x == 10 && y == 10; }));
  c->SetBrushSize(4);
  c->DrawCircle(10, 10);  // paint alpha 0
  EXPECT_EQ(c->buffer().alphaAt(11, 11), 0);
  c->SetPaintColor({0, 0, 0, 255});
  c->DrawCircle(10, 10);
  // Pixel (11, 11) was opaque in the picture and gets 255 back, while (10, 10) beside it was
  // transparent and has to stay so.
  EXPECT_EQ(c->buffer().alphaAt(11, 11), 255);
  EXPECT_EQ(c->buffer().alphaAt(10, 10), 0) << "opaque paint restores the picture's alpha, it does not force 255";

  c->SetPaintColor({0, 0, 0, 0});
  c->DrawCircle(40, 20);
  c->EraseWithImage(40, 20);
  // The restore at (40, 20) undoes the whole dab there, which leaves only the pixel that was
  // transparent from the start.
  EXPECT_EQ(transparent(*c), 1u);
  c->DrawPoint(kW - 1, kH - 1);
  EXPECT_EQ(c->buffer().alphaAt(kW - 1, kH - 1), 0);
  // On the last row, x = 64 would be pixel 31 * 64 + 64 = 2048, just past the end of the buffer.
  c->DrawPoint(kW, kH - 1);  // one past the last pixel
  c->DrawPoint(-1);
  EXPECT_TRUE(eng::Log::contains("outside the canvas"));
  EXPECT_EQ(c->buffer().transparentCount(), c->buffer().countTransparent());
}

TEST_F(MaskDrawTest, CustomBrushIsPlacedInsideTheCanvasWithItsFirstRowAtOneOrMore) {
  auto brush = eng::Texture::create(4, 3);
  for (std::size_t i = 3; i < brush->pixels().size(); i += 4) brush->mutablePixels()[i] = 255;
  auto* c = canvas(picture(), [&](vet::LumaroMasking& m) {
    m.customBrushes = {brush};
    m.drawMode = vet::DrawMode::CustomBrush;
    m.brushAlphaStrength = 0.1f;  // f = 0.255: alpha 255 -> 255 - 65.03, truncated 189
  });
  struct Case {
    float x, y;              // requested canvas pixel
    std::pair<int, int> at;  // where the brush's first pixel lands
  };
  // The middle case shows the centring: a brush 4 wide asked for at x = 30 starts at 28. Near the
  // far corner the start is held at 64 - 4 = 60 and 32 - 3 = 29, so that the whole brush fits, and
  // near the origin at row 1.
  for (const Case& k : {Case{0, 0, {0, 1}}, Case{kW - 1, kH - 1, {kW - 4, kH - 3}}, Case{30, 15, {28, 13}}}) {
    SCOPED_TRACE(k.x);
    // The cases share one canvas, so the last stamp has to go before the changed pixels are
    // collected.
    c->ClearImage();
    press(worldOf(k.x, k.y));
    release();
    std::set<std::pair<int, int>> expected, changed;
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 4; ++col) expected.insert({k.at.first + col, k.at.second + r});
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (c->buffer().alphaAt(x, y) != 255) changed.insert({x, y});
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(c->buffer().alphaAt(k.at.first, k.at.second), 189);
  }
}

TEST_F(MaskDrawTest, BrushesThatDoNotFitOrDoNotExistPaintNothingAndSaySo) {
  struct Case {
    const char* what;
    int width, height, selected;
    const char* log;
  };
  // A brush of the canvas's full height is refused because its first row is never below 1: 32 rows
  // from row 1 would need row 32, and the last is 31.
  const Case cases[] = {{"wider than the canvas", kW + 1, 4, 0, "does not fit"},
                        {"as high as the canvas", 4, kH, 0, "does not fit"},
                        {"index past the list", 4, 4, 1, "does not exist"},
                        {"negative index", 4, 4, -1, "does not exist"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Cleared for each case, or a message from the case before could satisfy the check.
    eng::Log::clear();
    auto brush = eng::Texture::create(k.width, k.height);
    // The brush is fully opaque, so an unchanged canvas cannot be put down to empty brush pixels.
    for (std::size_t i = 3; i < brush->pixels().size(); i += 4) brush->mutablePixels()[i] = 255;
    auto* c = canvas(picture(), [&](vet::LumaroMasking& m) {
      m.customBrushes = {brush};
      m.selectedBrush = k.selected;
      m.drawMode = vet::DrawMode::CustomBrush;
      m.brushAlphaStrength = 1;
    }, k.what);
    // The message is expected once the canvas has started, before anything is pressed.
    EXPECT_TRUE(eng::Log::contains(k.log));
    press(worldOf(10, 10));
    release();
    EXPECT_EQ(transparent(*c), 0u);
    EXPECT_EQ(c->buffer().alphaAt(10, 10), 255);
    // Each canvas sits at the origin, so it has to be gone before the next case presses the same
    // spot.
    eng::Engine::destroyImmediate(&c->gameObject());
  }
}
