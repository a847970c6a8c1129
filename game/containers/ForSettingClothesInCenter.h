#pragma once
// ForSettingClothesInCenter: a hanger or clothes point that keeps what hangs on it exactly centred.
#include "engine/api/Core.h"

namespace vet {

class ForSettingClothesInCenter : public eng::Component {
 public:
  void onUpdate() override;
};

}  // namespace vet
