#pragma once
// TrimCollision: the trimmer ("Timmer"). While it touches a tuft (tag "Trim"), the tuft shrinks
// (SpotProgress::Shrink) as long as its local scale x is at least 0.1; on the first report after that the
// tuft is done: the running activity's Done row runs (counting, the next step), then the tuft loses its
// collider and goes.
#include "engine/api/Core.h"

namespace vet {

class TrimCollision : public eng::Component {
 public:
  static constexpr const char* kTrimmer = "Timmer";
  static constexpr const char* kTuftTag = "Trim";
  static constexpr float kTrimmed = 0.1f;

  void onCollisionStay(const eng::Contact& contact) override;
};

}  // namespace vet
