#pragma once
// ThreadHandler: pressing its object brings every thread (objects tagged "Thread") to the front, onto the
// drag layer, so a thread tied to a carried object is never hidden behind the furniture.
#include "engine/api/Core.h"

namespace vet {

class ThreadHandler : public eng::Component {
 public:
  static constexpr const char* kThreadTag = "Thread";

  void onPointerDown(const eng::PointerEvent&) override;
};

}  // namespace vet
