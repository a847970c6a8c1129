/*
 * Turns a list of points into a strip of triangles in draw pixels. submit() puts the points into
 * world space, sums the distances between them, widens each point into two vertices with
 * edgeOffset() and hands the strip to the DrawList. edgeOffset() looks at neighbouring entries of
 * world_, so the whole array must be filled before its first call.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderableFields.h"
#include "engine/render/Texture.h"

namespace eng {

ENG_COMPONENT(LineRenderer) {
  t.field("positions", &LineRenderer::positions);
  t.field("startWidth", &LineRenderer::startWidth);
  t.field("endWidth", &LineRenderer::endWidth);
  t.field("startColor", &LineRenderer::startColor);
  t.field("endColor", &LineRenderer::endColor);
  t.field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.field("texture", &LineRenderer::texture);
  describeRenderableFields(t);
}

namespace {

constexpr float kMaxMitre = 4;

Vec2 normalized(Vec2 v) {
  float len = v.length();
  // Tiny lengths give the zero vector, which edgeOffset() reads as "no direction" instead of
  // dividing by almost nothing.
  return len > 1e-6f ? v / len : Vec2{0, 0};
}

// A quarter turn anticlockwise with y up: (1, 0) becomes (0, 1), the left of the direction of
// travel.
Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

void LineRenderer::onCreate() {
  if (texture) material.setTexture("_MainTex", texture);
}

Vec2 LineRenderer::worldPoint(std::size_t index) const {
  return useWorldSpace ? positions[index].xy() : gameObject().transformPoint(positions[index]).xy();
}

Bounds LineRenderer::bounds() const {
  // Without points there is nothing to measure, so the result is an empty box at the object's
  // position.
  if (positions.empty()) return {gameObject().position().xy(), {0, 0}};
  Vec2 lo = worldPoint(0), hi = lo;
  for (std::size_t i = 1; i < positions.size(); ++i) {
    Vec2 p = worldPoint(i);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  float pad = std::max(startWidth, endWidth) * 0.5f;
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec2{pad, pad}};
}

Vec2 LineRenderer::edgeOffset(std::size_t i, float halfWidth) const {
  // Directions of the segments before and after the point, skipping repeated points.
  Vec2 before{0, 0}, after{0, 0};
  for (std::size_t k = i; k > 0 && before == Vec2{0, 0}; --k) before = normalized(world_[i] - world_[k - 1]);
  for (std::size_t k = i + 1; k < world_.size() && after == Vec2{0, 0}; ++k) after = normalized(world_[k] - world_[i]);
  // An end point has a segment on one side only; using its direction for both sides cuts the end
  // square.
  if (before == Vec2{0, 0}) before = after;
  if (after == Vec2{0, 0}) after = before;
  Vec2 nBefore = perpendicular(before), nAfter = perpendicular(after);
  Vec2 mitre = normalized(nBefore + nAfter);
  if (mitre == Vec2{0, 0}) return nBefore * halfWidth;  // the line turns straight back
  // Dividing by the cosine keeps the strip's width even through a corner: a right-angle turn has
  // cosine 0.707, so the offset is 1.41 half-widths. The floor of 0.25 stops sharp turns from
  // growing past four.
  float cosine = std::max(dot(mitre, nBefore), 1 / kMaxMitre);
  return mitre * (halfWidth / cosine);
}

void LineRenderer::submit(DrawList& out, const Camera& camera) {
  const std::size_t n = positions.size();
  if (n < 2) return;
  world_.resize(n);
  along_.resize(n);
  for (std::size_t i = 0; i < n; ++i) world_[i] = worldPoint(i);
  along_[0] = 0;
  for (std::size_t i = 1; i < n; ++i) along_[i] = along_[i - 1] + (world_[i] - world_[i - 1]).length();
  const float total = along_[n - 1];
  // All points coincide, so the line has no direction and t below would divide by zero.
  if (total <= 0) return;

  const Camera::DrawMapping mapping = camera.drawMapping();
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    // Share of the length travelled, not of the point count: with points at distances 0, 3 and 4,
    // the middle one gets 0.75.
    float t = along_[i] / total;
    Vec2 offset = edgeOffset(i, lerp(startWidth, endWidth, t) * 0.5f);
    Color c = lerp(startColor, endColor, t);
    // The offset is added in world units before mapping, so the line's width scales with the
    // camera's zoom.
    vertices_.push_back({mapping.apply(Vec3(world_[i] + offset)), c, {t, 0}});
    vertices_.push_back({mapping.apply(Vec3(world_[i] - offset)), c, {t, 1}});
  }
  for (int s = 0; s + 1 < static_cast<int>(n); ++s) {
    const int a = 2 * s;
    // Point s owns vertices 2s and 2s + 1, so segment 0 gives triangles 0 1 2 and 1 3 2, and
    // neighbouring segments share a pair.
    for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices_.push_back(k);
  }
  auto tex = material.textures.find("_MainTex");
  out.triangles(tex == material.textures.end() ? nullptr : tex->second.get(), vertices_.data(),
                static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace eng
