#pragma once
// SawalloCollision: the treatment contacts of the mouth steps (the lion's swellings and its dropper, the
// elephant's treatment spots, the lion's teeth and sockets). It sits on a body part or on a tool and, when a
// contact begins, runs the row of the running activity that fits its own object and the other side
// (ContactRows<SawalloCollision>); the rows live next to each activity's scene script. A contact no row
// fits does nothing.
#include "engine/api/Core.h"

namespace vet {

class SawalloCollision : public eng::Component {
 public:
  static constexpr const char* kKnifeTag = "Knife";

  void onCollisionBegin(const eng::Contact& contact) override;
};

}  // namespace vet
