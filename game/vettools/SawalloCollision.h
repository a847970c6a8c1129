#pragma once
// SawalloCollision: the treatment contacts of the mouth steps, chosen by the activity code, the own object's
// name or tag and the tool on the other side. In the lion infection activity it sits on the two gum
// swellings, which the knife cuts ("GumUpperSawallow1", then "GumUpperSawallow2"), and on the medicine
// dropper ("MedicToolDrag"), which treats every scar it touches; the last scar ends the activity (the
// sequence `wait`: the dropper leaves, the patches fade, the happy lion and the next button show).
#include "engine/core/Component.h"

namespace vet {

class SawalloCollision : public eng::Component {
 public:
  static constexpr const char* kKnifeTag = "Knife";

  void onCollisionBegin(const eng::Contact& contact) override;

 private:
  void lionInfection(eng::GameObject& other);
  void cutSwelling(void (*step)());
  void treatScar(eng::GameObject& scar);
  eng::Sequence wait();
};

}  // namespace vet
