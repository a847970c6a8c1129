#pragma once
// RainBowDown: the tap targets of the lion infection's drain and medicine steps. A tap on a rainbow scar
// ("RainBowScar1", "RainBowScar2") drains its swelling into the bowl, which then leaves; the first also gives
// the knife back, the second brings the medicine bottle. A tap on the bottle ("MedicineBottle") starts its
// pouring animation. Each target answers one tap (it loses its collider), and in the lion activity only once
// its pointing hand is shown, so a hint never comes up after its target is done.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vet {

class GeneralLionWorkingScript;

class RainBowDown : public eng::Component {
 public:
  void onPointerDown(const eng::PointerEvent& event) override;

 private:
  // One drain of a cut: its hand, its swelling, its stream, how full the bowl gets and when the swoosh plays.
  struct Drain {
    eng::Handle<eng::GameObject> GeneralLionWorkingScript::*hand;
    eng::Handle<eng::GameObject> GeneralLionWorkingScript::*swelling;
    eng::Handle<eng::GameObject> GeneralLionWorkingScript::*flow;
    float bowlFill;
    bool soundAsBowlLeaves;
  };

  bool waitsForItsHint(const GeneralLionWorkingScript* lion) const;
  static void drain(GeneralLionWorkingScript& lion, const Drain& d,
                    std::function<void(GeneralLionWorkingScript&)> afterBowl);
  static void drainFirst(GeneralLionWorkingScript& lion);
  static void drainSecond(GeneralLionWorkingScript& lion);
  static void pour(GeneralLionWorkingScript& lion);
};

}  // namespace vet
