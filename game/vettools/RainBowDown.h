#pragma once
// RainBowDown: the tap targets of the lion infection's drain and medicine steps. A tap on a rainbow scar
// ("RainBowScar1", "RainBowScar2") drains its swelling into the bowl, which then leaves; the first also gives
// the knife back, the second brings the medicine bottle. A tap on the bottle ("MedicineBottle") starts its
// pouring animation. Each target answers one tap (it loses its collider), and in the lion activity only once
// its pointing hand is shown, so a hint never comes up after its target is done.
#include "engine/core/Component.h"

namespace vet {

class GeneralLionWorkingScript;

class RainBowDown : public eng::Component {
 public:
  void onPointerDown(const eng::PointerEvent& event) override;

 private:
  bool waitsForItsHint(const GeneralLionWorkingScript* lion) const;
  static void drainFirst(GeneralLionWorkingScript& lion);
  static void drainSecond(GeneralLionWorkingScript& lion);
  static void pour(GeneralLionWorkingScript& lion);
};

}  // namespace vet
