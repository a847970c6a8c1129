#pragma once
// HairCollision: the lion's tangled hair. While the hair brush ("HairBrush") touches it: the running
// activity's Stay row runs (the brushing effect), then the hair's alpha falls by 0.5 a second; once it is 0
// or below, the Done row runs (the end of the step). When a contact ends, the End row that fits runs.
#include "engine/api/Core.h"

namespace vet {

class HairCollision : public eng::Component {
 public:
  static constexpr const char* kBrush = "HairBrush";
  static constexpr float kRate = 0.5f;

  void onCollisionStay(const eng::Contact& contact) override;
  void onCollisionEnd(const eng::Contact& contact) override;
};

}  // namespace vet
