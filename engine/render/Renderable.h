#pragma once
// Renderable: base of every component that draws in the world (sprites, lines, meshes, particles).
// Draw order: sorting layer (the project list, first drawn first), then sorting order (lower first), then
// the stable rule: the position of the object in the running scenes (depth-first), earlier drawn first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class DrawList;
class Camera;

class Renderable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // World-space bounds of what is drawn.
  virtual Bounds bounds() const = 0;
  // Appends this frame's triangles, projected through `camera`.
  virtual void submit(DrawList& out, const Camera& camera) = 0;
};

}  // namespace eng
