#pragma once
// AniamtionHandler: sits on a medicine bottle; its pouring animation calls MedticToolWork when the medicine
// is out. In the lion infection activity the dropper then shows and the two scars become touchable.
#include "engine/core/Component.h"

namespace vet {

class AniamtionHandler : public eng::Component {
 public:
  void MedticToolWork();
};

}  // namespace vet
