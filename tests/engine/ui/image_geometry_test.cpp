// What Image and Text hand to the DrawList: fill geometry per method, sliced borders, and text caching.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/core/Log.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Text.h"

namespace {

using eng::Vec2;

// Bounding box of what was drawn, back in screen coordinates (y up), with the texture coordinates' box.
struct Drawn {
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
  float uMin = 1e9f, uMax = -1e9f, vMin = 1e9f, vMax = -1e9f;
  float area = 0;  // of the triangles, in square pixels
};

Drawn measure(const eng::DrawList& list, int screenHeight = 720) {
  Drawn d;
  const auto& v = list.vertices();
  for (int i : list.indices()) {
    Vec2 p{v[i].position.x, screenHeight - v[i].position.y};
    d.xMin = std::min(d.xMin, p.x), d.xMax = std::max(d.xMax, p.x);
    d.yMin = std::min(d.yMin, p.y), d.yMax = std::max(d.yMax, p.y);
    d.uMin = std::min(d.uMin, v[i].uv.x), d.uMax = std::max(d.uMax, v[i].uv.x);
    d.vMin = std::min(d.vMin, v[i].uv.y), d.vMax = std::max(d.vMax, v[i].uv.y);
  }
  const auto& idx = list.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    Vec2 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
    d.area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return d;
}

// A 200 x 100 image at (100, 100) showing the whole of a 64 x 32 texture.
class ImageGeometry : public testing::Test {
 protected:
  ImageGeometry() {
    image = ui.addImage("Fill", ui.canvas->gameObject(), 100, 100, 200, 100);
    image->sprite = eng::Sprite::fromTexture(eng::Texture::create(64, 32), {0, 0, 64, 32});
    image->type = eng::Image::Type::Filled;
  }
  Drawn draw() {
    list.clear();
    image->submit(list);
    return measure(list);
  }
  uitest::UiScene ui;
  eng::Image* image = nullptr;
  eng::DrawList list;
};

TEST_F(ImageGeometry, HorizontalAndVerticalFillsCutPositionAndTexture) {
  struct Case {
    eng::Image::FillMethod method;
    int origin;
    float amount;
    Drawn want;  // box and uv box
  };
  using M = eng::Image::FillMethod;
  const Case cases[] = {
      {M::Horizontal, 0, 0.25f, {100, 150, 100, 200, 0, 0.25f, 0, 1}},
      {M::Horizontal, 1, 0.25f, {250, 300, 100, 200, 0.75f, 1, 0, 1}},
      // From the top: the top half of the rectangle shows the top rows (v from 0).
      {M::Vertical, 1, 0.5f, {100, 300, 150, 200, 0, 1, 0, 0.5f}},
      {M::Vertical, 0, 0.5f, {100, 300, 100, 150, 0, 1, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    Drawn d = draw();
    EXPECT_FLOAT_EQ(d.xMin, c.want.xMin);
    EXPECT_FLOAT_EQ(d.xMax, c.want.xMax);
    EXPECT_FLOAT_EQ(d.yMin, c.want.yMin);
    EXPECT_FLOAT_EQ(d.yMax, c.want.yMax);
    EXPECT_FLOAT_EQ(d.uMin, c.want.uMin);
    EXPECT_FLOAT_EQ(d.uMax, c.want.uMax);
    EXPECT_FLOAT_EQ(d.vMin, c.want.vMin);
    EXPECT_FLOAT_EQ(d.vMax, c.want.vMax);
  }
}

TEST_F(ImageGeometry, RadialFillSweepsClockwiseFromTheTop) {
  image->fillMethod = eng::Image::FillMethod::Radial360;
  image->fillAmount = 0.25f;  // the top-right quarter
  Drawn quarter = draw();
  EXPECT_NEAR(quarter.area, 200 * 100 / 4.0f, 0.5f);
  EXPECT_FLOAT_EQ(quarter.xMin, 200);
  EXPECT_FLOAT_EQ(quarter.yMin, 150);
  EXPECT_FLOAT_EQ(quarter.xMax, 300);
  EXPECT_FLOAT_EQ(quarter.yMax, 200);

  image->fillAmount = 0.625f;  // right half, then on to the bottom-left corner
  EXPECT_NEAR(draw().area, 200 * 100 * 0.625f, 0.5f);
  image->fillAmount = 1;
  EXPECT_NEAR(draw().area, 200 * 100, 0.5f);
  image->fillAmount = 0;
  draw();
  EXPECT_TRUE(list.indices().empty());
}

TEST_F(ImageGeometry, SlicedKeepsBordersAndShrinksThemWhenTooBig) {
  image->type = eng::Image::Type::Sliced;
  for (float& b : image->sprite->border) b = 10;
  draw();
  // Nine quads, the middle column's edges at 10 pixels in from each side.
  ASSERT_EQ(list.indices().size(), 9u * 6u);
  std::vector<float> xs;
  for (const auto& v : list.vertices()) xs.push_back(v.position.x);
  EXPECT_NE(std::find(xs.begin(), xs.end(), 110.0f), xs.end());
  EXPECT_NE(std::find(xs.begin(), xs.end(), 290.0f), xs.end());

  image->rect()->sizeDelta = {10, 100};  // narrower than both borders: they split the width
  Drawn d = draw();
  EXPECT_FLOAT_EQ(d.xMax - d.xMin, 10);
  EXPECT_NEAR(d.area, 10 * 100, 0.01f);
}

TEST(TextDrawing, RasterisesOnceUntilTheStringOrSizeChanges) {
  uitest::UiScene ui;
  auto* text = ui.addRect("Label", ui.canvas->gameObject(), 0, 0, 400, 100)->gameObject().addComponent<eng::Text>();
  text->text = "Hello";
  eng::FontCache& fonts = eng::FontCache::shared();
  eng::DrawList list;
  long before = fonts.rasterCount();
  text->submit(list);
  if (!text->texture()) GTEST_SKIP() << "the DejaVu font is not installed";
  text->submit(list);
  text->submit(list);
  EXPECT_EQ(fonts.rasterCount(), before + 1);

  const eng::Texture* picture = text->texture();
  EXPECT_GT(picture->width(), 0);
  EXPECT_LE(picture->height(), 2 * text->fontSize);
  const auto& px = picture->pixels();
  bool inked = false;
  for (std::size_t i = 3; i < px.size(); i += 4) inked |= px[i] > 128;
  EXPECT_TRUE(inked);

  text->gameObject().setLocalScale({2, 2, 1});  // a scale pop stretches the same picture
  text->submit(list);
  EXPECT_EQ(fonts.rasterCount(), before + 1);
  text->text = "Hello!";
  text->submit(list);
  EXPECT_EQ(fonts.rasterCount(), before + 2);
}

// A size the font cannot be opened at (FreeType refuses it) loses only the texts of that size.
TEST(TextDrawing, ASizeThatCannotBeOpenedLeavesOtherSizesDrawing) {
  eng::FontCache fonts;
  if (!fonts.render("Hi", 20, eng::Text::Align::Center)) GTEST_SKIP() << "the DejaVu font is not installed";
  eng::Log::setEcho(false);
  EXPECT_EQ(fonts.render("Hi", 70000, eng::Text::Align::Center), nullptr);
  EXPECT_NE(fonts.render("Ho", 24, eng::Text::Align::Center), nullptr);
  EXPECT_NE(fonts.render("Ho", 20, eng::Text::Align::Center), nullptr);
}

}  // namespace
