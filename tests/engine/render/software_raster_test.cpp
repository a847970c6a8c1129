#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRaster.h"

using namespace eng;

namespace {

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// A quad of corners top-left, top-right, bottom-right, bottom-left, the whole texture on it, turned by
// `degrees` about its centre.
std::vector<Vertex> quad(float x, float y, float w, float h, Color color = {}, float degrees = 0) {
  const float cx = x + w / 2, cy = y + h / 2, c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
  auto at = [&](float px, float py) { return Vec2{cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c}; };
  return {{at(x, y), color, {0, 0}}, {at(x + w, y), color, {1, 0}}, {at(x + w, y + h), color, {1, 1}}, {at(x, y + h), color, {0, 1}}};
}

std::uint32_t word(int r, int g, int b, int a) {
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b);
}

std::uint32_t pixel(const SoftwareRaster& r, int x, int y) { return r.pixels()[static_cast<std::size_t>(y * r.width() + x)]; }

}  // namespace

// An upright picture at its own size lands texel for texel, corners cut to whole pixels; a turned one goes
// through the triangles and still shows only the picture's texels.
TEST(SoftwareRaster, AnUprightPictureIsCopiedTexelForTexelAndATurnedOneTakesTheTrianglePath) {
  std::vector<std::uint32_t> texels;
  for (int i = 0; i < 16; ++i) texels.push_back(word(i * 16, 255 - i * 16, i, 255));
  const RasterPicture picture{texels.data(), 4, 4, true};

  SoftwareRaster raster(16, 16);
  raster.clear({0, 0, 0, 1});
  auto upright = quad(3.5f, 5.25f, 4, 4);  // cut to (3, 5)
  raster.draw(&picture, /*blend=*/false, upright.data(), kQuad, 6);
  EXPECT_EQ(raster.counts().quads, 1);
  EXPECT_EQ(raster.counts().triangles, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 3 && x < 7 && y >= 5 && y < 9;
      EXPECT_EQ(pixel(raster, x, y), inside ? texels[static_cast<std::size_t>((y - 5) * 4 + x - 3)] : word(0, 0, 0, 255))
          << x << "," << y;
    }

  SoftwareRaster turned(16, 16);
  turned.clear({0, 0, 0, 1});
  auto rotated = quad(4, 4, 8, 8, {}, 30);
  turned.draw(&picture, false, rotated.data(), kQuad, 6);
  EXPECT_EQ(turned.counts().quads, 0);
  EXPECT_EQ(turned.counts().triangles, 2);
  const std::set<std::uint32_t> allowed(texels.begin(), texels.end());
  int covered = 0;
  for (std::uint32_t p : turned.pixels())
    if (p != word(0, 0, 0, 255)) {
      ++covered;
      EXPECT_TRUE(allowed.count(p)) << std::hex << p;
    }
  EXPECT_NEAR(covered, 64, 8) << "about the quad's area";
}

// Blending and colour: out = c * a / 255 + dst * (255 - a) / 255, rounded down, with a vertex colour
// modulating the texel first; a plain colour rectangle blends the same way.
TEST(SoftwareRaster, BlendsAndModulatesAsTheSoftwareRendererRoundsThem) {
  struct Case {
    const char* name;
    std::uint32_t texel;  // 0: a plain colour rectangle
    Color color;
    std::uint32_t expected;  // over (40, 80, 120)
  };
  const Case cases[] = {
      {"opaque texel", word(200, 100, 50, 255), {1, 1, 1, 1}, word(200, 100, 50, 255)},
      {"half texel", word(200, 100, 50, 128), {1, 1, 1, 1}, word(100 + 19, 50 + 39, 25 + 59, 255)},
      {"clear texel", word(200, 100, 50, 0), {1, 1, 1, 1}, word(40, 80, 120, 255)},
      {"faded by the vertex", word(200, 100, 50, 255), {1, 1, 1, 0.5f}, word(100 + 19, 50 + 39, 25 + 59, 255)},
      {"tinted by the vertex", word(200, 100, 50, 255), {0.5f, 1, 0, 1}, word(100, 100, 0, 255)},
      {"plain half colour", 0, {1, 0, 0, 0.5f}, word(128 + 19, 39, 59, 255)},
  };
  for (const Case& c : cases) {
    SoftwareRaster raster(8, 8);
    raster.clear({40 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1});
    const RasterPicture picture{&c.texel, 1, 1, (c.texel >> 24) == 255};
    auto v = quad(2, 2, 4, 4, c.color);
    const bool opaque = picture.opaque && c.color.a == 1;
    raster.draw(c.texel ? &picture : nullptr, !opaque, v.data(), kQuad, 6);
    EXPECT_EQ(pixel(raster, 3, 3), c.expected) << c.name << std::hex << " got " << pixel(raster, 3, 3);
  }
}

// Two triangles that share a side cover each pixel once: a see-through turned quad has no darker seam.
TEST(SoftwareRaster, TrianglesSharingASideNeverBlendAPixelTwice) {
  SoftwareRaster raster(32, 32);
  raster.clear({1, 1, 1, 1});
  auto v = quad(6, 6, 20, 20, {0, 0, 0, 0.5f}, 45);
  raster.draw(nullptr, true, v.data(), kQuad, 6);
  std::set<std::uint32_t> shades(raster.pixels().begin(), raster.pixels().end());
  EXPECT_EQ(shades.size(), 2u) << "white, and white under half black; never a pixel blended twice";
}
