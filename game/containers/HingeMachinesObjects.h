#pragma once
// HingeMachinesObjects: the handle of a jointed machine arm (its head, on the arm's last joint). Dragging it
// moves the arm's target (IK_CCD), which the arm's joint chain (an eng::IkChain) reaches for; while dragged
// the head also turns toward focusPoint, if there is one, kTurnRate of the way a second (its +x axis ends up
// pointing at it).
//
// The target follows the finger at the offset the head had from it when the press began. A drag that the
// head did not accept (a UI panel was open at the press) moves nothing. When the finger lifts, a target left
// out of the arm's reach comes back to the chain's tip, so that the next drag starts where the arm really is
// instead of pulling it from a distance. A press holds the camera pan until the finger lifts.
#include "engine/api/Core.h"

namespace eng {
class IkChain;
}

namespace vet {

class HingeMachinesObjects : public eng::Component {
 public:
  static constexpr float kTurnRate = 10;

  eng::Handle<eng::GameObject> IK_CCD;
  eng::Handle<eng::GameObject> focusPoint;

  void onPointerDown(const eng::PointerEvent&) override;
  void onPointerDrag(const eng::PointerEvent&) override;
  void onPointerUp(const eng::PointerEvent&) override;

  bool dragged() const { return held_; }

 private:
  // The chain that reaches for IK_CCD, or nullptr.
  eng::IkChain* chain() const;

  eng::Vec3 offset, curScreenPoint, curPosition;
  bool held_ = false;
};

}  // namespace vet
