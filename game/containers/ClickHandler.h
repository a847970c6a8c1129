#pragma once
// ClickHandler: the upper ("UpperDoor", 3 high) or lower ("LowerDoor", 2 high) door of a fridge. Each press on
// it toggles the door: open, its tap shape (fridgeCollider) shrinks to the hinge strip and the food behind it
// can be taken; closed, the shape covers the shelves again and the food is locked. The food: for each shelf
// (child of parentObject), the object on the shelf's first point. Objects named otherwise ignore presses.
#include "engine/api/Core.h"
#include "engine/api/Physics.h"

namespace vet {

class ClickHandler : public eng::Component {
 public:
  static constexpr float kClosedWidth = 2.5f, kOpenWidth = 0.5f, kOpenOffsetX = 1.0f;

  eng::Handle<eng::GameObject> parentObject;
  eng::Handle<eng::BoxCollider> fridgeCollider;

  void onPointerDown(const eng::PointerEvent&) override;

  bool isOpen() const { return check; }

 private:
  void setFood(bool draggable) const;

  bool check = false;
};

}  // namespace vet
