#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/DrawList.h"

namespace eng {
namespace {

constexpr std::uint32_t kLanes = 0x00FF00FFu;  // two channels of a word, 16 bits apart
constexpr float kFar = 1 << 28;                // pixels; a corner beyond this is not drawn (fixed point overflow)

std::uint32_t byteOf(float c) { return static_cast<std::uint32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// x / 255 rounded down, exact for x in 0 .. 255 * 255 (on both 16-bit lanes of a word at once).
std::uint32_t div255Lanes(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes; }

// Every channel of `p` times k / 255, rounded down (k in 0..255).
std::uint32_t scaled(std::uint32_t p, std::uint32_t k) {
  return div255Lanes((p & kLanes) * k) | (div255Lanes(((p >> 8) & kLanes) * k) << 8);
}

// A straight-alpha texel over `dst`: colour times alpha, plus dst times what is left.
std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  return ((scaled(src, a) & 0x00FFFFFFu) | a << 24) + scaled(dst, 255 - a);
}

// A straight-alpha texel over `dst` as SDL's unscaled blitter rounds it: dst + (c - dst) * a / 255 (towards zero).
std::uint32_t mix(std::uint32_t dst, std::uint32_t src) {
  const int a = static_cast<int>(src >> 24);
  if (a == 255) return src;
  if (a == 0) return dst;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int s = static_cast<int>((src >> shift) & 255), d = static_cast<int>((dst >> shift) & 255);
    out |= static_cast<std::uint32_t>((s - d) * a / 255 + d) << shift;
  }
  const int da = static_cast<int>(dst >> 24);
  return out | static_cast<std::uint32_t>(a + da - a * da / 255) << 24;
}

// A plain colour over `dst`, as SDL's per-pixel alpha blitter rounds it.
std::uint32_t overPlain(std::uint32_t dst, std::uint32_t src) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
    const std::uint32_t k = shift == 24 ? 255 : a;
    out |= (((s * k) >> 8) + ((d * (255 - a)) >> 8)) << shift;
  }
  return out;
}

// A vertex colour's modulation of a texel: each channel times its byte / 255, rounded down.
struct Tint {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
  bool white() const { return (r & g & b & a) == 255; }
  std::uint32_t word() const { return a << 24 | r << 16 | g << 8 | b; }
  std::uint32_t apply(std::uint32_t p) const {
    auto ch = [p](int shift, std::uint32_t k) { return ((p >> shift) & 255) * k / 255 << shift; };
    return ch(24, a) | ch(16, r) | ch(8, g) | ch(0, b);
  }
};

Tint tintOf(const Color& c) { return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}; }

bool near(const Vertex& v) { return std::abs(v.position.x) < kFar && std::abs(v.position.y) < kFar; }

// A pixel coordinate cut to a whole pixel, towards zero.
int whole(float f) { return static_cast<int>(f); }
// A texture coordinate (clamped to 0..1) as a whole texel.
int texel(float t, int size) { return static_cast<int>(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(size)); }

}  // namespace

struct SoftwareRaster::Corner {
  int x, y;  // whole pixels, doubled (pixel centres are odd)
  int s, t;  // whole texels
  Tint tint;
};

SoftwareRaster::SoftwareRaster(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u),
      columns_(static_cast<std::size_t>(width_)) {}

void SoftwareRaster::clear(Color c) { std::fill(pixels_.begin(), pixels_.end(), tintOf(c).word()); }

void SoftwareRaster::readRgba(std::uint8_t* out, bool opaque) const {
  for (std::uint32_t p : pixels_) {
    out[0] = static_cast<std::uint8_t>(p >> 16);
    out[1] = static_cast<std::uint8_t>(p >> 8);
    out[2] = static_cast<std::uint8_t>(p);
    out[3] = opaque ? 255 : static_cast<std::uint8_t>(p >> 24);
    out += 4;
  }
}

void SoftwareRaster::draw(const RasterPicture* picture, bool blend, const Vertex* vertices, const int* indices,
                          int indexCount) {
  if (picture && (!picture->pixels || picture->width <= 0 || picture->height <= 0)) return;
  const int tw = picture ? picture->width : 1, th = picture ? picture->height : 1;
  auto corner = [&](const Vertex& v) {
    return Corner{whole(v.position.x) * 2, whole(v.position.y) * 2, texel(v.uv.x, tw), texel(v.uv.y, th),
                  tintOf(v.color)};
  };
  int i = 0;
  while (i + 3 <= indexCount) {
    if (i + 6 <= indexCount && drawRectangle(picture, blend, vertices, indices + i)) {
      ++counts_.quads;
      i += 6;
      continue;
    }
    const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    if (near(a) && near(b) && near(c)) drawTriangle(picture, blend, corner(a), corner(b), corner(c));
    ++counts_.triangles;
    i += 3;
  }
}

// Six indices a b c a c d over an upright rectangle, a its top-left corner, c its bottom-right one, the texture
// running along its sides the same way up, one colour: a copy of a rectangle of texels, scaled to whole pixels,
// drawn row by row. False (nothing drawn) for any other shape.
bool SoftwareRaster::drawRectangle(const RasterPicture* picture, bool blend, const Vertex* v, const int* q) {
  if (q[3] != q[0] || q[4] != q[2]) return false;
  const Vertex &c0 = v[q[0]], &c1 = v[q[1]], &c2 = v[q[2]], &c3 = v[q[5]];
  if (c0.position.y != c1.position.y || c3.position.y != c2.position.y || c0.position.x != c3.position.x ||
      c1.position.x != c2.position.x || !(c0.position.x < c2.position.x) || !(c0.position.y < c2.position.y))
    return false;
  if (c0.uv.y != c1.uv.y || c3.uv.y != c2.uv.y || c0.uv.x != c3.uv.x || c1.uv.x != c2.uv.x) return false;
  if (!(c0.color == c1.color && c0.color == c2.color && c0.color == c3.color)) return false;
  if (!near(c0) || !near(c2)) return true;

  // The rectangle cut to whole pixels: its corner and its size each towards zero.
  const int x = whole(c0.position.x), y = whole(c0.position.y);
  const int w = whole(c2.position.x - c0.position.x), h = whole(c2.position.y - c0.position.y);
  const int left = std::max(0, x), right = std::min(width_, x + w), top = std::max(0, y), bottom = std::min(height_, y + h);
  const int count = right - left;
  if (w <= 0 || h <= 0 || count <= 0 || bottom <= top) return true;

  const Tint tint = tintOf(c0.color);
  const std::size_t stride = static_cast<std::size_t>(width_);
  std::uint32_t* dst = pixels_.data() + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left);
  if (!picture) {
    const std::uint32_t src = tint.word();
    for (int row = top; row < bottom; ++row, dst += stride)
      if (tint.a == 255) std::fill(dst, dst + count, src);
      else
        for (int i = 0; i < count; ++i) dst[i] = over(dst[i], src);
    return true;
  }

  // Whole texels; pixel i of n shows texel first + (i + 1/2) * texels / n, in 16.16 fixed point.
  const int s = texel(c0.uv.x, picture->width), t = texel(c0.uv.y, picture->height);
  const int sw = texel(c2.uv.x, picture->width) - s, th = texel(c2.uv.y, picture->height) - t;
  if (sw < 0 || th < 0) return false;  // the picture mirrored across the rectangle: the triangles draw it
  if (sw == 0 || th == 0) return true;
  auto texelAt = [](int first, int texels, int pixels, int i) {
    const long long step = (static_cast<long long>(texels) << 16) / pixels;
    return first + static_cast<int>((step / 2 + step * i) >> 16);
  };
  int* columns = columns_.data();
  for (int i = 0; i < count; ++i) columns[i] = std::min(texelAt(s, sw, w, left - x + i), picture->width - 1);

  const bool copy = !blend || (picture->opaque && tint.a == 255);
  const bool unscaled = sw == w && th == h;
  for (int row = top; row < bottom; ++row, dst += stride) {
    const int texelRow = std::min(texelAt(t, th, h, row - y), picture->height - 1);
    const std::uint32_t* src = picture->pixels + static_cast<std::size_t>(texelRow) * static_cast<std::size_t>(picture->width);
    if (tint.white()) {
      if (copy) for (int i = 0; i < count; ++i) dst[i] = src[columns[i]];
      else if (unscaled) for (int i = 0; i < count; ++i) dst[i] = mix(dst[i], src[columns[i]]);
      else for (int i = 0; i < count; ++i) dst[i] = over(dst[i], src[columns[i]]);
    } else if (copy) {
      for (int i = 0; i < count; ++i) dst[i] = tint.apply(src[columns[i]]);
    } else {
      for (int i = 0; i < count; ++i) dst[i] = over(dst[i], tint.apply(src[columns[i]]));
    }
  }
  return true;
}

// Edge functions over the triangle's box, in half pixels, tested at pixel centres; on an edge, the pixel
// belongs to the triangle only when that edge is a top or a left one.
void SoftwareRaster::drawTriangle(const RasterPicture* picture, bool blend, Corner a, Corner b, Corner c) {
  using I = long long;
  auto cross = [](const Corner& p, const Corner& q, I x, I y) {
    return static_cast<I>(q.x - p.x) * (y - p.y) - static_cast<I>(q.y - p.y) * (x - p.x);
  };
  I area = cross(a, b, c.x, c.y);
  if (area == 0) return;
  const bool clockwise = area > 0;
  area = std::llabs(area);

  const int minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
  const int minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
  const int boxX = minX >> 1, boxY = minY >> 1;
  const int left = std::max(0, boxX), right = std::min(width_, boxX + ((maxX - minX) >> 1));
  const int top = std::max(0, boxY), bottom = std::min(height_, boxY + ((maxY - minY) >> 1));
  if (left >= right || top >= bottom) return;

  if (picture) {  // the largest texel coordinate one texel in
    const int maxS = std::max({a.s, b.s, c.s}), maxT = std::max({a.t, b.t, c.t});
    const bool wide = maxS > std::min({a.s, b.s, c.s}), tall = maxT > std::min({a.t, b.t, c.t});
    for (Corner* p : {&a, &b, &c}) {
      if (wide && p->s == maxS) --p->s;
      if (tall && p->t == maxT) --p->t;
    }
  }

  auto topLeft = [clockwise](const Corner& p, const Corner& q) {
    if (clockwise) return (p.y == q.y && p.x < q.x) || q.y < p.y;
    return (p.y == q.y && q.x < p.x) || p.y < q.y;
  };
  const I sign = clockwise ? 1 : -1;
  const I px = 2LL * left + 1, py = 2LL * top + 1;
  I row0 = sign * cross(b, c, px, py), row1 = sign * cross(c, a, px, py), row2 = sign * cross(a, b, px, py);
  const I x0 = sign * 2 * (b.y - c.y), x1 = sign * 2 * (c.y - a.y), x2 = sign * 2 * (a.y - b.y);
  const I y0 = sign * 2 * (c.x - b.x), y1 = sign * 2 * (a.x - c.x), y2 = sign * 2 * (b.x - a.x);
  const I bias0 = topLeft(b, c) ? 0 : -1, bias1 = topLeft(c, a) ? 0 : -1, bias2 = topLeft(a, b) ? 0 : -1;

  const bool uniform = a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a &&
                       a.tint.r == c.tint.r && a.tint.g == c.tint.g && a.tint.b == c.tint.b && a.tint.a == c.tint.a;
  const std::size_t stride = static_cast<std::size_t>(width_);
  for (int y = top; y < bottom; ++y, row0 += y0, row1 += y1, row2 += y2) {
    std::uint32_t* dst = pixels_.data() + static_cast<std::size_t>(y) * stride;
    I w0 = row0, w1 = row1, w2 = row2;
    for (int x = left; x < right; ++x, w0 += x0, w1 += x1, w2 += x2) {
      if (w0 + bias0 < 0 || w1 + bias1 < 0 || w2 + bias2 < 0) continue;
      Tint tint = a.tint;
      if (!uniform) {
        auto mix = [&](std::uint32_t ca, std::uint32_t cb, std::uint32_t cc) {
          return static_cast<std::uint32_t>((w0 * ca + w1 * cb + w2 * cc) / area);
        };
        tint = {mix(a.tint.r, b.tint.r, c.tint.r), mix(a.tint.g, b.tint.g, c.tint.g),
                mix(a.tint.b, b.tint.b, c.tint.b), mix(a.tint.a, b.tint.a, c.tint.a)};
      }
      if (!picture) {
        dst[x] = overPlain(dst[x], tint.word());
        continue;
      }
      const int s = std::clamp(static_cast<int>((w0 * a.s + w1 * b.s + w2 * c.s) / area), 0, picture->width - 1);
      const int t = std::clamp(static_cast<int>((w0 * a.t + w1 * b.t + w2 * c.t) / area), 0, picture->height - 1);
      std::uint32_t src = picture->pixels[static_cast<std::size_t>(t) * static_cast<std::size_t>(picture->width) +
                                          static_cast<std::size_t>(s)];
      if (!tint.white()) src = tint.apply(src);
      dst[x] = blend ? over(dst[x], src) : src;
    }
  }
}

}  // namespace eng
