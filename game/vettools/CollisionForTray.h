#pragma once
// CollisionForTray: the tray's drop zone ("TrayCollision"). A carried germ that touches it drops into the
// tray with a small hop at one of the tray's resting places, the tweezers open, the germs left to pick are
// highlighted again and the picking point is re-armed. The seventh germ ends the tweezers' step.
#include "engine/core/Component.h"

namespace vet {

class CollisionForTray : public eng::Component {
 public:
  int R = 0;      // resting place of the germ being dropped, drawn from 0 to 6 at every contact
  int count = 0;  // germs dropped in this batch

  static constexpr const char* kDropZoneName = "TrayCollision";
  static constexpr int kSlots = 7;
  static constexpr int kLionBatch = 7;
  // Where the picking point sits on the tweezers when it is armed.
  static constexpr float kPickerX = -2.928f, kPickerY = 2.68f;

  void onCollisionBegin(const eng::Contact& contact) override;

 private:
  void dropLionGerm(eng::GameObject& germ);
};

}  // namespace vet
