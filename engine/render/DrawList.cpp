#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr int kMaxCuts = 64;  // pieces per axis when a quad repeats its texture; more repeats are squeezed

struct Cuts {
  std::array<float, kMaxCuts + 2> at{};  // parameter values 0 = first edge ... 1 = last edge
  int count = 0;
};

bool inUnitRange(Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }

// The parameter values (0..1 along one side of the quad) where the texture coordinate going from a to b
// crosses a texture edge: every whole number for repeat, only 0 and 1 for clamp.
Cuts cutsBetween(float a, float b, Texture::Wrap wrap) {
  Cuts c;
  c.at[static_cast<std::size_t>(c.count++)] = 0;
  float lo = std::min(a, b), hi = std::max(a, b);
  auto addCut = [&](float value) {
    if (value > lo && value < hi && c.count < kMaxCuts + 1)
      c.at[static_cast<std::size_t>(c.count++)] = (value - a) / (b - a);
  };
  if (wrap == Texture::Wrap::Repeat) {
    for (float k = std::floor(lo) + 1; k < hi && c.count < kMaxCuts + 1; k += 1) addCut(k);
  } else {
    addCut(0);
    addCut(1);
  }
  c.at[static_cast<std::size_t>(c.count++)] = 1;
  std::sort(c.at.begin(), c.at.begin() + c.count);
  return c;
}

// Texture coordinates of one piece [a, b] (already on the quad's coordinate line) brought into 0..1.
void pieceRange(float ua, float ub, Texture::Wrap wrap, float& outA, float& outB) {
  if (wrap == Texture::Wrap::Repeat) {
    float k = std::floor((ua + ub) * 0.5f);
    outA = ua - k;
    outB = ub - k;
  } else {
    outA = std::clamp(ua, 0.0f, 1.0f);
    outB = std::clamp(ub, 0.0f, 1.0f);
  }
}

Vertex bilinear(const Vertex c[4], float s, float t) {
  Vec2 top = c[0].position + (c[1].position - c[0].position) * s;
  Vec2 bottom = c[3].position + (c[2].position - c[3].position) * s;
  Color ct = lerp(c[0].color, c[1].color, s), cb = lerp(c[3].color, c[2].color, s);
  return {top + (bottom - top) * t, lerp(ct, cb, t), {}};
}

// True when u runs along the top/bottom edges and v along the left/right edges, as every quad of the engine does.
bool axisAligned(const Vertex c[4]) {
  return c[0].uv.y == c[1].uv.y && c[3].uv.y == c[2].uv.y && c[0].uv.x == c[3].uv.x && c[1].uv.x == c[2].uv.x;
}

// Corners top-left, top-right, bottom-right, bottom-left of a rectangle on the pixel axes, all at full alpha.
bool isOpaqueRectangle(const Vertex c[4]) {
  for (int i = 0; i < 4; ++i)
    if (c[i].color.a < 1) return false;
  return c[0].position.y == c[1].position.y && c[3].position.y == c[2].position.y &&
         c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x;
}

}  // namespace

void DrawList::quad(Texture* texture, const Vertex corners[4]) {
  if (!texture && isOpaqueRectangle(corners)) {
    covers_.push_back({std::min(corners[0].position.x, corners[1].position.x),
                       std::min(corners[0].position.y, corners[3].position.y),
                       std::max(corners[0].position.x, corners[1].position.x),
                       std::max(corners[0].position.y, corners[3].position.y), batches_.size(),
                       static_cast<int>(indices_.size())});
    if (batches_.empty() || batches_.back().texture) covers_.back().batch = batches_.size();
    else covers_.back().batch = batches_.size() - 1;
  }
  bool inside = inUnitRange(corners[0].uv) && inUnitRange(corners[1].uv) && inUnitRange(corners[2].uv) &&
                inUnitRange(corners[3].uv);
  if (!texture || inside || !axisAligned(corners)) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    triangles(texture, corners, 4, kQuadIndices, 6);
    return;
  }
  // Cut the quad where its texture coordinates cross a texture edge, so every piece stays in 0..1.
  const float u0 = corners[0].uv.x, u1 = corners[1].uv.x, v0 = corners[0].uv.y, v1 = corners[3].uv.y;
  Cuts cs = cutsBetween(u0, u1, texture->wrap()), ct = cutsBetween(v0, v1, texture->wrap());
  for (int j = 0; j + 1 < ct.count; ++j)
    for (int i = 0; i + 1 < cs.count; ++i) {
      float sa = cs.at[static_cast<std::size_t>(i)], sb = cs.at[static_cast<std::size_t>(i + 1)];
      float ta = ct.at[static_cast<std::size_t>(j)], tb = ct.at[static_cast<std::size_t>(j + 1)];
      if (sb <= sa || tb <= ta) continue;
      float ua, ub, va, vb;
      pieceRange(lerp(u0, u1, sa), lerp(u0, u1, sb), texture->wrap(), ua, ub);
      pieceRange(lerp(v0, v1, ta), lerp(v0, v1, tb), texture->wrap(), va, vb);
      Vertex piece[4] = {bilinear(corners, sa, ta), bilinear(corners, sb, ta), bilinear(corners, sb, tb),
                         bilinear(corners, sa, tb)};
      piece[0].uv = {ua, va};
      piece[1].uv = {ub, va};
      piece[2].uv = {ub, vb};
      piece[3].uv = {ua, vb};
      static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
      triangles(texture, piece, 4, kQuadIndices, 6);
    }
}

void DrawList::triangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  Batch& batch = batchFor(texture);
  const int base = batch.vertexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
  batch.vertexCount += vertexCount;
  batch.indexCount += indexCount;
}

DrawList::Batch& DrawList::batchFor(Texture* texture) {
  if (batches_.empty() || batches_.back().texture != texture)
    batches_.push_back({texture, static_cast<int>(indices_.size()), 0, static_cast<int>(vertices_.size()), 0});
  return batches_.back();
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  covers_.clear();
}

}  // namespace eng
