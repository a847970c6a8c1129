#pragma once
// Renderable: base of every component that draws in the world (sprites, lines, meshes, particles).
// Draw order: sorting layer (the project list, first drawn first; an unknown name counts as "Default"), then
// sorting order (lower first), then the stable rule: the position of the object in the running scenes
// (depth-first pre-order, the active scene before the scene of objects kept across loads), earlier drawn
// first; renderables on one object follow their order on the object.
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

  // Draw position of sortingLayerName in the project's list ("Default" for an unknown name).
  int sortingLayerIndex() const;

  // World-space bounds of what is drawn.
  virtual Bounds bounds() const = 0;
  // Appends this frame's triangles, projected through `camera`.
  virtual void submit(DrawList& out, const Camera& camera) = 0;
};

}  // namespace eng
