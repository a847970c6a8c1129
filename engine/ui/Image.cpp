/*
 * Turns a picture component into textured quads or a triangle fan appended to a DrawList. submit
 * takes the screen rectangle and final colour, then branches on type: sliced images work on the
 * full rectangle, the others first go through fitted. A Mapper carries the rectangle, texture box
 * and colour together, so the plain and filled paths choose points in 0..1 and position and
 * texture coordinate stay matched. Radial fills build their geometry in fan_ and fanIndices_,
 * which are cleared and refilled on each use.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace eng {

template <>
struct EnumNames<Image::Type> {
  static std::vector<std::pair<const char*, Image::Type>> names() {
    return {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}};
  }
};
template <>
struct EnumNames<Image::FillMethod> {
  static std::vector<std::pair<const char*, Image::FillMethod>> names() {
    return {{"Horizontal", Image::FillMethod::Horizontal},
            {"Vertical", Image::FillMethod::Vertical},
            {"Radial360", Image::FillMethod::Radial360}};
  }
};

ENG_COMPONENT(Image) {
  t.field("sprite", &Image::sprite);
  // color and raycastTarget are inherited, so their member pointers belong to the base class;
  // their value types are spelled out, unlike those of Image's own fields.
  t.field<Color>("color", &Image::color);
  t.field("imageType", &Image::type);  // "type" names the component in scene files
  t.field("fillMethod", &Image::fillMethod);
  t.field("fillAmount", &Image::fillAmount);
  t.field("fillOrigin", &Image::fillOrigin);
  t.field("preserveAspect", &Image::preserveAspect);
  t.field<bool>("raycastTarget", &Image::raycastTarget);
}

Vertex Image::Mapper::at(float nx, float ny) const {
  Vec2 screen{rect->x + nx * rect->w, rect->y + ny * rect->h};
  Vec2 texel{lerp(uv.u0, uv.u1, nx), lerp(uv.vBottom, uv.vTop, ny)};
  return drawVertex(screen, color, texel);
}

Texture* Image::texture() const { return sprite && sprite->texture ? sprite->texture.get() : nullptr; }

// Falls back to the whole 0..1 box when there is no texture or the sheet has no size, which also
// avoids dividing by zero. A 32x32 region at (64, 0) on a 128x128 sheet gives u 0.5 to 0.75,
// vBottom 0.25 and vTop 0.
Image::UvBox Image::uvBox() const {
  if (!texture()) return {};
  const Vec2 sheet = sprite->sheet();
  if (sheet.x <= 0 || sheet.y <= 0) return {};
  const PixelRect& r = sprite->region;
  const float tw = sheet.x, th = sheet.y;
  return {r.x / tw, (r.x + r.w) / tw, (r.y + r.h) / th, r.y / th};
}

// Shrinks one side only, and the pivot decides where the freed space goes. A square sprite in a
// 200x100 rectangle becomes 100 wide; with pivot.x 0.5 it moves right by 50. Empty sizes return
// unchanged, so neither division meets a zero.
ScreenRect Image::fitted(const ScreenRect& r) const {
  if (!preserveAspect || !sprite || sprite->region.w <= 0 || sprite->region.h <= 0 || r.w <= 0 || r.h <= 0) return r;
  float spriteAspect = static_cast<float>(sprite->region.w) / static_cast<float>(sprite->region.h);
  Vec2 pivot = rect() ? rect()->pivot : Vec2{0.5f, 0.5f};
  ScreenRect out = r;
  if (r.w / r.h > spriteAspect) {
    out.w = r.h * spriteAspect;
    out.x += (r.w - out.w) * pivot.x;
  } else {
    out.h = r.w / spriteAspect;
    out.y += (r.h - out.h) * pivot.y;
  }
  return out;
}

void Image::submit(DrawList& out) {
  RectTransform* rt = rect();
  if (!rt) return;
  Color c = drawColor();
  if (c.a <= 0) return;
  ScreenRect r = rt->screenRect();
  if (type == Type::Sliced) {
    submitSliced(out, r, c);
    return;
  }
  r = fitted(r);
  // The Mapper points at the local r, so it must not outlive this call; r has to be fitted before
  // this point.
  Mapper m{&r, uvBox(), c};
  if (type == Type::Filled) submitFilled(out, m);
  else quad(out, m, 0, 0, 1, 1);
}

void Image::quad(DrawList& out, const Mapper& m, float nx0, float ny0, float nx1, float ny1) const {
  // Corners run top-left, top-right, bottom-right, bottom-left; the sliced path and Text use the
  // same order.
  const Vertex corners[4] = {m.at(nx0, ny1), m.at(nx1, ny1), m.at(nx1, ny0), m.at(nx0, ny0)};
  out.quad(texture(), corners);
}

// submit has already checked rect(), which is dereferenced below. A non-null texture also implies
// a sprite, so the early exit covers the sprite reads that follow.
void Image::submitSliced(DrawList& out, const ScreenRect& r, Color color) const {
  Texture* tex = texture();
  UvBox uv = uvBox();
  Mapper whole{&r, uv, color};
  if (!tex || r.w <= 0 || r.h <= 0) {
    quad(out, whole, 0, 0, 1, 1);
    return;
  }
  // Border widths in screen pixels, shrunk together when they would overlap.
  Vec2 scale = rect()->screenScale() * (100.0f / sprite->pixelsPerUnit);
  float left = sprite->border[0] * std::abs(scale.x), right = sprite->border[2] * std::abs(scale.x);
  float bottom = sprite->border[1] * std::abs(scale.y), top = sprite->border[3] * std::abs(scale.y);
  // Both borders shrink by one factor, keeping their proportion: 10 and 30 in a width of 20 give k
  // = 0.5, so 5 and 15, and the middle column vanishes.
  if (left + right > r.w) {
    float k = r.w / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.h) {
    float k = r.h / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const Vec2 sheet = sprite->sheet();
  const float tw = sheet.x, th = sheet.y;
  std::array<float, 4> xs{r.x, r.x + left, r.x + r.w - right, r.x + r.w};
  std::array<float, 4> ys{r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
  // The texture cuts use the unshrunk borders, so a squeezed border still shows its whole strip of
  // the sprite. v grows downwards, hence the minus at the bottom and the plus at the top.
  std::array<float, 4> us{uv.u0, uv.u0 + sprite->border[0] / tw, uv.u1 - sprite->border[2] / tw, uv.u1};
  std::array<float, 4> vs{uv.vBottom, uv.vBottom - sprite->border[1] / th, uv.vTop + sprite->border[3] / th, uv.vTop};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A zero border, or a middle squeezed away, leaves a strip without area; it is skipped.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      auto v = [&](int a, int b) { return drawVertex({xs[a], ys[b]}, color, {us[a], vs[b]}); };
      const Vertex corners[4] = {v(i, j + 1), v(i + 1, j + 1), v(i + 1, j), v(i, j)};
      out.quad(tex, corners);
    }
}

// Horizontal and vertical fills crop instead of squeezing: amount 0.25 from the right draws nx
// 0.75 to 1 with the matching quarter of the texture. An origin other than 1 counts as 0 here.
void Image::submitFilled(DrawList& out, const Mapper& m) {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == 1) quad(out, m, 1 - amount, 0, 1, 1);
      else quad(out, m, 0, 0, amount, 1);
      return;
    case FillMethod::Vertical:
      if (fillOrigin == 1) quad(out, m, 0, 1 - amount, 1, 1);
      else quad(out, m, 0, 0, 1, amount);
      return;
    case FillMethod::Radial360:
      submitRadial(out, m, amount);
      return;
  }
}

void Image::submitRadial(DrawList& out, const Mapper& m, float amount) {
  // Angles in degrees, clockwise from straight up, on the rectangle squashed to the unit square.
  auto edgePoint = [](float degrees) {
    // Stretches the direction until its larger component reaches 0.5, the square's edge. At 45
    // degrees both are about 0.707, so t is about 0.707 and the point is (1, 1).
    float a = degrees * kDegToRad;
    float dx = std::sin(a), dy = std::cos(a);
    float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return Vec2{0.5f + dx * t, 0.5f + dy * t};
  };
  const float start = 90.0f * static_cast<float>(std::clamp(fillOrigin, 0, 3));
  const float sweep = 360.0f * amount;

  fan_.clear();
  fanIndices_.clear();
  fan_.push_back(m.at(0.5f, 0.5f));
  auto add = [&](Vec2 n) { fan_.push_back(m.at(n.x, n.y)); };
  add(edgePoint(start));
  // The corners the sweep passes, in sweep order: every start is a side's middle, so they come at 45 + k * 90.
  for (float rel = 45.0f; rel < sweep; rel += 90.0f) {
    float corner = start + rel;
    Vec2 n = edgePoint(corner);
    n = {std::round(n.x), std::round(n.y)};  // exactly on the corner
    add(n);
  }
  add(edgePoint(start + sweep));
  // Every triangle shares the centre, vertex 0. An amount of 0.375 from the top sweeps 135
  // degrees: centre, top middle, corner (1, 1) and end (1, 0) give triangles 0-1-2 and 0-2-3. The
  // strict comparison above keeps a corner that is also the end from being added twice.
  for (int i = 1; i + 1 < static_cast<int>(fan_.size()); ++i) {
    fanIndices_.push_back(0);
    fanIndices_.push_back(i);
    fanIndices_.push_back(i + 1);
  }
  out.triangles(texture(), fan_.data(), static_cast<int>(fan_.size()), fanIndices_.data(),
                static_cast<int>(fanIndices_.size()));
}

}  // namespace eng
