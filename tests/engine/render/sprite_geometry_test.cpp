#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "engine/render/DrawList.h"

using namespace eng;
using rendertest::RenderWorld;

namespace {

// 200 x 100 pixels and orthographic size 5: 10 pixels a unit, world (0, 0) at pixel (100, 50).
struct GeometryWorld : RenderWorld {
  GeometryWorld() : RenderWorld(200, 100) { cam = camera({0, 0, 0}, 5); }
  Camera* cam;
};

// A 40 x 40 pixel sprite at 10 pixels a unit with borders left 10, bottom 5, right 10, top 15.
std::shared_ptr<Sprite> bordered() {
  auto s = Sprite::fromTexture(rendertest::solid(40, 40, {1, 1, 1, 1}), {}, {0.5f, 0.5f}, 10);
  s->border[0] = 10;
  s->border[1] = 5;
  s->border[2] = 10;
  s->border[3] = 15;
  return s;
}

struct SlicedCase {
  const char* what;
  Vec2 size;
  Vec3 scale;
  bool flip;
  float columns[4];  // pixel x of the grid's columns, texture column u = 0 first
  float rows[4];     // pixel y of the grid's rows, texture row v = 0 (the top) first
};

}  // namespace

TEST(SpriteGeometry, SlicedKeepsBordersAndStretchesTheMiddle) {
  const SlicedCase cases[] = {
      {"wide", {10, 6}, {1, 1, 1}, false, {50, 60, 140, 150}, {20, 35, 75, 80}},
      // Borders wider than the size shrink in proportion: 2 units of border in 1.5 units, 2 in 1.
      {"squeezed", {1.5f, 1}, {1, 1, 1}, false, {92.5f, 100, 100, 107.5f}, {45, 52.5f, 52.5f, 55}},
      {"flipped", {10, 6}, {1, 1, 1}, true, {150, 140, 60, 50}, {20, 35, 75, 80}},
      {"scaled object", {10, 6}, {2, 0.5f, 1}, false, {0, 20, 180, 200}, {35, 42.5f, 62.5f, 65}},
  };
  const float us[4] = {0, 0.25f, 0.75f, 1};
  const float vs[4] = {0, 0.375f, 0.875f, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GeometryWorld world;
    SpriteRenderer* r = world.sprite("Panel", bordered(), {});
    r->gameObject().setLocalScale(c.scale);
    r->drawMode = SpriteRenderer::DrawMode::Sliced;
    r->size = c.size;
    r->flipX = c.flip;
    DrawList list;
    r->submit(list, *world.cam);
    ASSERT_EQ(list.vertices().size(), 16u);
    ASSERT_EQ(list.indices().size(), 54u);
    ASSERT_EQ(list.batches().size(), 1u);
    for (const Vertex& v : list.vertices()) {
      int column = static_cast<int>(std::find(us, us + 4, v.uv.x) - us);
      int row = static_cast<int>(std::find(vs, vs + 4, v.uv.y) - vs);
      ASSERT_LT(column, 4) << "u " << v.uv.x;
      ASSERT_LT(row, 4) << "v " << v.uv.y;
      EXPECT_NEAR(v.position.x, c.columns[column], 1e-3f) << "column " << column;
      EXPECT_NEAR(v.position.y, c.rows[row], 1e-3f) << "row " << row;
    }
  }
}

TEST(SpriteGeometry, SimpleSpriteSitsOnItsPivotAndReportsBounds) {
  GeometryWorld world;
  // 30 x 20 pixels at 10 a unit: 3 x 2 units, pivot at the bottom-left; the object at (1, 1) rotated 90 degrees.
  auto s = Sprite::fromTexture(rendertest::solid(30, 20, {1, 1, 1, 1}), {}, {0, 0}, 10);
  SpriteRenderer* r = world.sprite("Box", s, {1, 1, 0});
  r->size = {100, 100};  // ignored unless sliced
  EXPECT_FLOAT_EQ(r->bounds().min().x, 1);
  EXPECT_FLOAT_EQ(r->bounds().max().x, 4);
  EXPECT_FLOAT_EQ(r->bounds().max().y, 3);

  r->gameObject().setLocalRotation(90);
  Bounds b = r->bounds();
  EXPECT_NEAR(b.min().x, -1, 1e-5f);
  EXPECT_NEAR(b.max().x, 1, 1e-5f);
  EXPECT_NEAR(b.min().y, 1, 1e-5f);
  EXPECT_NEAR(b.max().y, 4, 1e-5f);

  r->gameObject().setLocalRotation(0);
  r->color = {1, 0, 0, 0.5f};
  DrawList list;
  r->submit(list, *world.cam);
  ASSERT_EQ(list.vertices().size(), 4u);
  const Vertex& topLeft = list.vertices()[0];
  EXPECT_NEAR(topLeft.position.x, 110, 1e-4f);
  EXPECT_NEAR(topLeft.position.y, 20, 1e-4f);
  EXPECT_EQ(topLeft.uv, (Vec2{0, 0}));
  EXPECT_EQ(topLeft.color, (Color{1, 0, 0, 0.5f}));
}

TEST(SpriteGeometry, SpriteOverATextureRegionUsesItsCoordinates) {
  GeometryWorld world;
  auto sheet = rendertest::solid(64, 32, {1, 1, 1, 1});
  auto s = Sprite::fromTexture(sheet, {16, 8, 32, 16}, {0.5f, 0.5f}, 16);
  EXPECT_EQ(s->size(), (Vec2{2, 1}));
  DrawList list;
  world.sprite("Cell", s, {})->submit(list, *world.cam);
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_EQ(list.vertices()[0].uv, (Vec2{0.25f, 0.25f}));
  EXPECT_EQ(list.vertices()[2].uv, (Vec2{0.75f, 0.75f}));
  EXPECT_NEAR(list.vertices()[2].position.x, 110, 1e-4f);
  EXPECT_NEAR(list.vertices()[2].position.y, 55, 1e-4f);
}

// A background of 16 x 10 units on screens of other shapes: on a wider one, mirrored strips continue it out to
// the view's edges, each meeting the picture with the same column of pixels (u 0 at its left edge, u 1 at its
// right); on a narrower one only the picture is drawn, exactly as without the flag.
TEST(SpriteGeometry, FillViewMirrorsTheBackgroundOutToTheViewsEdges) {
  auto background = [] { return Sprite::fromTexture(rendertest::solid(160, 100, {1, 1, 1, 1}), {}, {0.5f, 0.5f}, 10); };
  {
    GeometryWorld wide;  // 20 x 10 units on 200 x 100 pixels
    SpriteRenderer* r = wide.sprite("Background", background(), {});
    r->fillView = true;
    DrawList list;
    r->submit(list, *wide.cam);
    ASSERT_EQ(list.vertices().size(), 12u);  // the picture, then the strip at the left and the one at the right
    struct Corner {
      float x, u;
    };
    const Corner left[4] = {{0, 0.125f}, {20, 0}, {20, 0}, {0, 0.125f}};
    const Corner right[4] = {{180, 1}, {200, 0.875f}, {200, 0.875f}, {180, 1}};
    for (int i = 0; i < 4; ++i) {
      const Vertex& l = list.vertices()[4 + i];
      const Vertex& rr = list.vertices()[8 + i];
      EXPECT_NEAR(l.position.x, left[i].x, 1e-3f);
      EXPECT_NEAR(l.uv.x, left[i].u, 1e-4f);
      EXPECT_NEAR(rr.position.x, right[i].x, 1e-3f);
      EXPECT_NEAR(rr.uv.x, right[i].u, 1e-4f);
      // The strips run the picture's full height.
      EXPECT_NEAR(l.position.y, i < 2 ? 0 : 100, 1e-3f);
    }
    // And they are drawn: the mirrored strips' pixels are the picture's, not the camera's blue.
    auto screen = wide.engine.renderer().readScreen();
    ASSERT_NE(screen, nullptr);
    for (int x : {5, 195}) {
      const std::uint8_t* p = screen->pixels().data() + (50 * screen->width() + x) * 4;
      EXPECT_GT(p[0], 200) << "column " << x;
    }
  }
  {
    RenderWorld narrow(120, 100);  // 12 x 10 units: the picture already covers the view
    Camera* cam = narrow.camera({0, 0, 0}, 5);
    SpriteRenderer* r = narrow.sprite("Background", background(), {});
    r->fillView = true;
    DrawList list;
    r->submit(list, *cam);
    EXPECT_EQ(list.vertices().size(), 4u);
  }
}
