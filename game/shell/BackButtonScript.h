#pragma once
// BackButtonScript: the device's back key (Escape) leaves for a named scene, once per scene.
#include <string>

#include "engine/api/Core.h"

namespace vet {

class BackButtonScript : public eng::Component {
 public:
  std::string goToSceneName;
  bool stop = false;

  void onUpdate() override;
};

}  // namespace vet
