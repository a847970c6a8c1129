#pragma once
// TapOperation: a tap on this object's collider calls a named operation, as a UI button would. World
// objects use it where a scene only needs "tap here to do that"; it ignores taps while a pop-up owns the input.
#include <string>

#include "engine/api/Core.h"

namespace vet {

class TapOperation : public eng::Component {
 public:
  eng::Handle<eng::GameObject> target;
  std::string component;
  std::string operation;

  void onPointerDown(const eng::PointerEvent&) override;
};

}  // namespace vet
