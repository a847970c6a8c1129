#pragma once
// UiSystem: canvases, UI hit tests and the selected control.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class DrawList;
class GameObject;
class Graphic;

class UiSystem {
 public:
  // The topmost raycast-target graphic under a screen point (bottom-left pixels), or nullptr.
  Graphic* hit(Vec2 screen) const;
  // "The pointer is over a UI element": the primary pointer's position hits a raycast target.
  bool pointerOverUI() const;
  // "A UI control is selected": the control clicked last, until the next press elsewhere.
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object) { selected_ = object; }

  // Frame step 3 (from Input): presses, releases and clicks of UI buttons. Returns true when the primary
  // pointer's press landed on a UI element this frame.
  bool dispatch();
  // Appends every canvas's elements, in draw order.
  void submit(DrawList& out) const;

 private:
  Handle<GameObject> selected_;
  Handle<GameObject> pressedButton_;
};

}  // namespace eng
