#pragma once
// DrawList: what renderables hand to the renderer each frame. Vertices are in screen pixels (origin top-left
// of the window, y down, as SDL draws) with a colour and a texture coordinate; consecutive triangles of the
// same texture form one batch, drawn with one SDL_RenderGeometry call. A batch owns a contiguous run of
// vertices and of indices, and its indices count from its first vertex, so that each call hands SDL only
// the vertices it draws (SDL checks every vertex it is given).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

struct Vertex {
  Vec2 position;  // screen pixels, y down
  Color color;
  Vec2 uv;        // 0..1 over the texture (may exceed 1 for repeat)
};

class DrawList {
 public:
  // A textured quad; corners in order top-left, top-right, bottom-right, bottom-left. `texture` may be null
  // for a plain coloured shape.
  void quad(Texture* texture, const Vertex corners[4]);
  void triangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);

  struct Batch {
    Texture* texture;
    int firstIndex;
    int indexCount;
    int firstVertex;
    int vertexCount;
  };
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  // A plain quad (no texture) at full alpha with straight sides, and where its indices begin: whatever was
  // drawn before it inside its rectangle is painted over.
  struct Cover {
    float left, top, right, bottom;
    std::size_t batch;
    int firstIndex;
  };
  const std::vector<Cover>& covers() const { return covers_; }
  void clear();  // keeps capacity: no allocation in steady state

 private:
  Batch& batchFor(Texture* texture);
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<Cover> covers_;
};

}  // namespace eng
