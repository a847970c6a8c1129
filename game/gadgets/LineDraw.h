#pragma once
// LineDraw: a string from a fixed start (StartingPoint, taken when the scene starts) to a moving end
// (EndingPoint, followed every frame): a leash, a kite string, a hose.
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

class LineDraw : public eng::Component {
 public:
  eng::Handle<eng::LineRenderer> line;
  eng::Handle<eng::GameObject> StartingPoint, EndingPoint;

  void onStart() override;
  void onUpdate() override;
};

}  // namespace vet
