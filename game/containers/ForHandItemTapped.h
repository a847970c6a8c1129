#pragma once
// ForHandItemTapped: sits on a hand or holder area (a box collider) that holds ObjectToSwitch. A tap on the
// area takes the object out and hands it to the item mover as if it had been picked up there: it jumps to the
// finger with its starting scale and rotation, follows the finger and is dropped where the finger lifts.
//
// The tap is ignored while a UI panel or a mini game has the input, while the world is busy (something is
// held or landing), while the area is switched off (it stands in a closed locker or cell), and when the object
// is no longer in the area: a tap on the empty holder must not pull the object from wherever it lies now.
// The lift releases the pan and world-busy locks the tap took.
#include "engine/api/Core.h"
#include "engine/api/Physics.h"

namespace vet {

class Interactable;

class ForHandItemTapped : public eng::Component {
 public:
  eng::Handle<Interactable> ObjectToSwitch;
  eng::Handle<Interactable> MyParent;  // carried for the scene; nothing reads it

  void onStart() override;
  void onUpdate() override;

  // A tap at world point `at`: takes the object out when the area holds it there. True when it did.
  bool Tapped(eng::Vec2 at);
  void Up();

 private:
  bool holding() const;

  eng::Handle<eng::Collider> myCollider;
  bool isTapped = false;
};

}  // namespace vet
