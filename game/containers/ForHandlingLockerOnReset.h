#pragma once
// ForHandlingLockerOnReset: sits on a placing point inside a locker. When an object arrives on the point
// (put back there by a reset, say) it is made draggable only if the locker is open, so a closed locker keeps
// what comes into it. The test runs once per arrival; later openings and closings are the locker's.
#include "engine/api/Core.h"

namespace vet {

class LockerObject;

class ForHandlingLockerOnReset : public eng::Component {
 public:
  eng::Handle<LockerObject> myLocker;

  void onStart() override { hasChild = false; }
  void onUpdate() override;

 private:
  bool hasChild = false;
};

}  // namespace vet
