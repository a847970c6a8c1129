#pragma once
// LineRenderer: a polyline through `positions`, drawn as one triangle strip. Its width and colour go from the
// start values at the first point to the end values at the last, in proportion to the length travelled.
// Corners are mitred (the mitre is limited to four times the half-width). Positions are world points, or
// points of the object's local space when useWorldSpace is off. With a material texture, u runs 0..1 along
// the line and v across it.
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderable.h"

namespace eng {

class LineRenderer : public Renderable {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  bool useWorldSpace = true;
  Material material;
  // The scene file's "texture": put into the material under "_MainTex" when the component is created.
  std::shared_ptr<Texture> texture;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int count) { positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
  Vec3 getPosition(int index) const { return positions[static_cast<std::size_t>(index)]; }
  void setPosition(int index, Vec3 p) { positions[static_cast<std::size_t>(index)] = p; }
  void setWidth(float width) { startWidth = endWidth = width; }
  void setColor(Color c) { startColor = endColor = c; }

  void onCreate() override;
  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;

 private:
  Vec2 worldPoint(std::size_t index) const;
  // The point's offset to the strip's left edge: the mitred normal times the half-width.
  Vec2 edgeOffset(std::size_t index, float halfWidth) const;

  // Scratch, kept between frames so that drawing does not allocate.
  std::vector<Vec2> world_;
  std::vector<float> along_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
