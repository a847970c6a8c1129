#pragma once
// UiSystem: canvases, UI hit tests and the selected control.
//
// Order: canvases by sortingOrder (lower first, equal orders in scene order); inside a canvas its graphics
// depth-first in hierarchy order, so later siblings and children draw on top. Hit tests walk that order
// backwards: the topmost raycast-target graphic whose rectangle holds the point wins, and the control it
// belongs to is the first enabled Button on its object or up its parents.
//
// Clicks: a press of the primary pointer on an interactable button presses it; the release clicks it when the
// pointer is then over the same button and it is still interactable. A release elsewhere, or on a button that
// stopped being interactable, only un-presses it.
//
// Selection: a click selects its button's object; it stays selected until a press lands anywhere else (on
// another control, on a UI graphic without one, or outside the UI).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Button;
class Canvas;
class DrawList;
class GameObject;
class Graphic;

class UiSystem {
 public:
  // The primary pointer as the UI sees it this frame (screen pixels, bottom-left origin).
  struct Pointer {
    Vec2 position;
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
  };

  // The topmost raycast-target graphic under a screen point (bottom-left pixels), or nullptr.
  Graphic* hit(Vec2 screen) const;
  // "The pointer is over a UI element": the primary pointer's position hits a raycast target.
  bool pointerOverUI() const;
  // Frame step 1, from the engine once input has arrived: the pointer that dispatch and pointerOverUI see.
  void setPointer(const Pointer& pointer) { pointer_ = pointer; }
  // "A UI control is selected": the control clicked last, until the next press elsewhere.
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* object);

  // Frame step 3 (the engine's press routing, unless the platform overlay holds the pointer): presses,
  // releases and clicks of UI buttons. Returns true when the primary pointer's press landed on a UI element.
  bool dispatch();
  // Appends every canvas's elements, in draw order.
  void submit(DrawList& out) const;

  // Active, enabled canvases in draw order.
  std::vector<Canvas*> canvases() const;
  // The active, enabled graphics of one canvas in draw order (nested canvases are left to themselves).
  std::vector<Graphic*> graphics(const Canvas& canvas) const;
  // The button a graphic belongs to: the first enabled Button on its object or up its parents.
  static Button* buttonOf(const Graphic& graphic);

  // A button a press can reach now, and its rectangle on screen.
  struct ReachableButton {
    const Button* button;
    ScreenRect rect;
  };
  // Every button a child can press now, each once, in draw order: drawn at a size (not scaled away) and hit
  // by a press at its centre (so one under a pop-up's shade, or another button, is left out).
  std::vector<ReachableButton> reachableButtons() const;

 private:
  void collectCanvases(std::vector<Canvas*>& out) const;
  void collectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) const;

  Pointer pointer_;
  Handle<GameObject> selected_;
  Handle<Button> pressedButton_;
  // Reused by every submit and hit test, so a steady frame allocates nothing.
  mutable std::vector<Canvas*> canvasScratch_;
  mutable std::vector<Graphic*> graphicScratch_;
};

}  // namespace eng
