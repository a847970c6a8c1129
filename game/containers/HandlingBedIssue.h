#pragma once
// HandlingBedIssue: a bed or seat whose own box collider is off while someone lies on its point (myChild), so
// taps reach the occupant; it comes back on the frame after the occupant leaves.
#include "engine/api/Core.h"

namespace vet {

class HandlingBedIssue : public eng::Component {
 public:
  eng::Handle<eng::GameObject> myChild;

  void onUpdate() override;

 private:
  bool hasChild = false;
};

}  // namespace vet
