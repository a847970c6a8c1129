#pragma once
// CollisionForTray: the tray's drop zone ("TrayCollision"). Every contact draws a new resting place R; a
// carried germ that touches the zone runs the running activity's Begin row (ContactRows<CollisionForTray>),
// which drops the germ into the tray with a small hop, re-arms the picking point (Rearm) and counts the batch.
#include "engine/api/Core.h"

namespace vet {

class CollisionForTray : public eng::Component {
 public:
  int R = 0;      // resting place of the germ being dropped, drawn from 0 to 6 at every contact
  int count = 0;  // germs dropped in this batch

  static constexpr const char* kDropZoneName = "TrayCollision";
  static constexpr int kSlots = 7;
  // Where the picking point sits on the tweezers when it is armed.
  static constexpr float kPickerX = -2.928f, kPickerY = 2.68f;

  void onCollisionBegin(const eng::Contact& contact) override;

  // Gives the picking point back what it lost when it took a germ (its picking component `Picker`, a box
  // collider and a still body) and puts it at its place on the tweezers; what it still has is kept.
  template <class Picker>
  static void Rearm(eng::GameObject& picker) {
    if (!picker.getComponent<Picker>()) picker.addComponent<Picker>();
    rearmBody(picker);
  }

 private:
  static void rearmBody(eng::GameObject& picker);
};

}  // namespace vet
