#pragma once
// AniamtionHandler: sits on a medicine bottle; the bottle's pouring animation calls MedticToolWork (or
// MedticToolWork2Teeth) when the medicine is out. What follows is the running activity's row for that cue
// (ContactRows<AniamtionHandler>, phase Cue, the other side matched by the cue's name).
#include "engine/api/Core.h"

namespace vet {

class AniamtionHandler : public eng::Component {
 public:
  static constexpr const char* kMedicCue = "MedticToolWork";
  static constexpr const char* kTeethCue = "MedticToolWork2Teeth";

  void MedticToolWork();
  void MedticToolWork2Teeth();
};

}  // namespace vet
