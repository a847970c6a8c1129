#pragma once
// MainScript: the touch source of a world scene. Each frame it looks at the first finger only and turns it
// into three class-wide events: TouchBegin (screen pixels, z = 0) when it goes down and the UI does not claim
// it, TouchMoved when it moved, TouchEnded when it lifted. Only the begin is filtered by the UI, so every
// subscriber must take moves and ends that had no begin (a touch that began on a button, or a second finger
// that became the first).
//
// It also publishes the scene's background (the camera pan's limits), half the background's height (the drag
// limit above and below the camera) and the sorting order that the depth sort starts from.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

class MainScript : public eng::Component, public Published<MainScript> {
 public:
  static eng::Event<eng::Vec3> TouchBegin;
  static eng::Event<> TouchMoved;
  static eng::Event<> TouchEnded;
  // Half the height of the background sprite's bounds, taken when the component is created.
  static float maxHeightFromCenter;

  bool multiTouch = false;                  // applied to the platform when the scene starts
  eng::Handle<eng::GameObject> bgTransform;  // must carry a sprite
  int minimumSortingOrderForScene = 0;      // order of the farthest object of a depth-sorted group

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
};

}  // namespace vet
