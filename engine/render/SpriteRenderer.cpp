/*
 * Turns a sprite and its object's transform into textured triangles on a DrawList. submit() builds
 * one mapping from local units to pixels, then hands it to the simple path (one quad) or the
 * sliced path (a grid of nine cells). Both start from localRect(), which places the drawn size
 * around the pivot, and take texture coordinates by dividing sprite pixels by Sprite::sheet(). The
 * fill path works in world space instead, from bounds() and the camera's view, and adds mirrored
 * copies around a simple picture.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderableFields.h"
#include "engine/render/Texture.h"

namespace eng {

template <>
struct EnumNames<SpriteRenderer::DrawMode> {
  static std::vector<std::pair<const char*, SpriteRenderer::DrawMode>> names() {
    return {{"Simple", SpriteRenderer::DrawMode::Simple}, {"Sliced", SpriteRenderer::DrawMode::Sliced}};
  }
};

ENG_COMPONENT(SpriteRenderer) {
  t.field("sprite", &SpriteRenderer::sprite);
  t.field("color", &SpriteRenderer::color);
  t.field("flipX", &SpriteRenderer::flipX);
  t.field("drawMode", &SpriteRenderer::drawMode);
  t.field("size", &SpriteRenderer::size);
  t.field("fillView", &SpriteRenderer::fillView);
  describeRenderableFields(t);
}

namespace {

// Vertex index of the sliced grid: column i (0..3, left to right), row j (0..3, top to bottom).
constexpr int gridIndex(int i, int j) { return j * 4 + i; }

}  // namespace

// Sliced mode ignores the sprite here, so it has a size even with none set; simple mode without a
// sprite measures zero.
Vec2 SpriteRenderer::drawnSize() const {
  if (drawMode == DrawMode::Sliced) return size;
  return sprite ? sprite->size() : Vec2{0, 0};
}

// The pivot is a fraction of the size, so a 2 by 1 picture with pivot (0.5, 0.5) spans (-1, -0.5)
// to (1, 0.5).
void SpriteRenderer::localRect(Vec2& min, Vec2& max) const {
  Vec2 s = drawnSize();
  Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
  min = {-pivot.x * s.x, -pivot.y * s.y};
  max = min + s;
}

Bounds SpriteRenderer::bounds() const {
  Vec2 lo, hi;
  localRect(lo, hi);
  return Affine2::localToWorld(gameObject()).boundsOf(lo, hi);
}

void SpriteRenderer::submit(DrawList& out, const Camera& camera) {
  if (!sprite || !sprite->texture || sprite->region.w <= 0 || sprite->region.h <= 0) return;
  // Object first, camera second: the result takes local units straight to pixels.
  Affine2 toPixels = Affine2::localToWorld(gameObject()).then(camera.drawMapping());
  // Mirroring the local x axis mirrors the picture about the pivot.
  if (flipX) toPixels.axisX = toPixels.axisX * -1.0f;
  if (drawMode == DrawMode::Sliced) submitSliced(out, toPixels);
  else submitSimple(out, toPixels);
  if (fillView && drawMode == DrawMode::Simple) submitFill(out, camera);
}

void SpriteRenderer::submitSimple(DrawList& out, const Affine2& toPixels) const {
  Vec2 lo, hi;
  localRect(lo, hi);
  const PixelRect& r = sprite->region;
  // Dividing by the sheet size, not the texture's, keeps coordinates right when an SVG was
  // rasterised at another size: region 0 to 100 of a 100 wide sheet is 0 to 1 at any resolution.
  const Vec2 sheet = sprite->sheet();
  const float tw = sheet.x, th = sheet.y;
  float u0 = static_cast<float>(r.x) / tw, u1 = static_cast<float>(r.x + r.w) / tw;
  float v0 = static_cast<float>(r.y) / th, v1 = static_cast<float>(r.y + r.h) / th;  // v0: the region's top
  // Local y grows upwards and v downwards, so hi.y pairs with v0.
  Vertex corners[4] = {{toPixels.apply({lo.x, hi.y}), color, {u0, v0}},
                       {toPixels.apply({hi.x, hi.y}), color, {u1, v0}},
                       {toPixels.apply({hi.x, lo.y}), color, {u1, v1}},
                       {toPixels.apply({lo.x, lo.y}), color, {u0, v1}}};
  out.quad(sprite->texture.get(), corners);
}

void SpriteRenderer::submitFill(DrawList& out, const Camera& camera) const {
  // The picture's world rectangle (an upright background: its object turns nothing) and the region's texture
  // coordinates, v0 at the region's top.
  const Bounds own = bounds();
  const Bounds view = camera.viewBounds();
  const float w = own.size().x, h = own.size().y;
  // Both are divisors below.
  if (w <= 0 || h <= 0) return;
  const PixelRect& r = sprite->region;
  const Vec2 sheet = sprite->sheet();
  const float u0 = static_cast<float>(r.x) / sheet.x, u1 = static_cast<float>(r.x + r.w) / sheet.x;
  const float v0 = static_cast<float>(r.y) / sheet.y, v1 = static_cast<float>(r.y + r.h) / sheet.y;
  const Vec2 lo = own.min(), vlo = view.min(), vhi = view.max();
  // Copy i spans lo.x + i * w to lo.x + (i + 1) * w. For a picture from 0 to 10 and a view from -4
  // to 14, i runs from -1 to 1; without floor, the cast would turn -0.4 into 0 and drop the left
  // copy.
  const int i0 = static_cast<int>(std::floor((vlo.x - lo.x) / w)), i1 = static_cast<int>(std::floor((vhi.x - lo.x) / w));
  const int j0 = static_cast<int>(std::floor((vlo.y - lo.y) / h)), j1 = static_cast<int>(std::floor((vhi.y - lo.y) / h));
  const Camera::DrawMapping map = camera.drawMapping();
  // Texture coordinate of a point `t` (0 to 1) across copy `k`: every other copy runs backwards, so each meets
  // its neighbour with the same row or column of pixels.
  auto along = [](int k, float t, float a, float b) { return k % 2 == 0 ? a + t * (b - a) : b - t * (b - a); };
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      if (i == 0 && j == 0) continue;  // the picture itself, drawn as usual
      const float x0 = std::max(lo.x + i * w, vlo.x), x1 = std::min(lo.x + (i + 1) * w, vhi.x);
      const float y0 = std::max(lo.y + j * h, vlo.y), y1 = std::min(lo.y + (j + 1) * h, vhi.y);
      // A view edge exactly on a copy's border yields an empty strip.
      if (x1 <= x0 || y1 <= y0) continue;
      // Fractions of the copy left after clipping. In the example, copy -1 is cut to -4..0, giving
      // ta 0.6 and tb 1; being odd it runs backwards, so with u from 0 to 1 it goes from 0.4 to 0
      // and meets the picture's left edge at u0.
      const float ta = (x0 - lo.x) / w - i, tb = (x1 - lo.x) / w - i;
      const float sa = (y0 - lo.y) / h - j, sb = (y1 - lo.y) / h - j;
      const float ua = along(i, ta, u0, u1), ub = along(i, tb, u0, u1);
      // v1 comes first because the fraction counts from the bottom.
      const float vBottom = along(j, sa, v1, v0), vTop = along(j, sb, v1, v0);
      Vertex corners[4] = {{map.apply({x0, y1, 0}), color, {ua, vTop}},
                           {map.apply({x1, y1, 0}), color, {ub, vTop}},
                           {map.apply({x1, y0, 0}), color, {ub, vBottom}},
                           {map.apply({x0, y0, 0}), color, {ua, vBottom}}};
      out.quad(sprite->texture.get(), corners);
    }
}

void SpriteRenderer::submitSliced(DrawList& out, const Affine2& toPixels) const {
  Vec2 lo, hi;
  localRect(lo, hi);
  const Sprite& s = *sprite;
  const float ppu = s.pixelsPerUnit;
  const float width = hi.x - lo.x, height = hi.y - lo.y;
  float left = s.border[0] / ppu, bottom = s.border[1] / ppu, right = s.border[2] / ppu, top = s.border[3] / ppu;
  // Borders of 3 and 1 in a width of 2 give k = 0.5, so they become 1.5 and 0.5 and the middle
  // column has no width. The second test avoids dividing by zero.
  if (left + right > width && left + right > 0) {
    float k = width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > height && bottom + top > 0) {
    float k = height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  // Columns left to right and rows top to bottom, in local units and in texture coordinates.
  const float xs[4] = {lo.x, lo.x + left, hi.x - right, hi.x};
  const float ys[4] = {hi.y, hi.y - top, lo.y + bottom, lo.y};
  const Vec2 sheet = s.sheet();
  const float tw = sheet.x, th = sheet.y;
  const float rx = static_cast<float>(s.region.x), ry = static_cast<float>(s.region.y);
  const float rw = static_cast<float>(s.region.w), rh = static_cast<float>(s.region.h);
  // Uses the full borders even when the drawn ones shrank, so a corner is squeezed, not cropped.
  const float us[4] = {rx / tw, (rx + s.border[0]) / tw, (rx + rw - s.border[2]) / tw, (rx + rw) / tw};
  const float vs[4] = {ry / th, (ry + s.border[3]) / th, (ry + rh - s.border[1]) / th, (ry + rh) / th};

  Vertex grid[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) grid[gridIndex(i, j)] = {toPixels.apply({xs[i], ys[j]}), color, {us[i], vs[j]}};
  // Nine cells of two triangles, three indices each.
  int indices[54];
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const int tl = gridIndex(i, j), tr = gridIndex(i + 1, j), br = gridIndex(i + 1, j + 1), bl = gridIndex(i, j + 1);
      // Cell (0, 0) gives 0 1 5 and 0 5 4, the a b c, a c d order that SoftwareRaster draws as a
      // rectangle.
      for (int k : {tl, tr, br, tl, br, bl}) indices[n++] = k;
    }
  out.triangles(s.texture.get(), grid, 16, indices, n);
}

}  // namespace eng
