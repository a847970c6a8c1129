#pragma once
// PrivacyPolicy: shows the privacy panel and records its acceptance (stored "Privacy" = 1).
#include "engine/api/Core.h"

namespace vet {

class PrivacyPolicy : public eng::Component {
 public:
  eng::Handle<eng::GameObject> privacyPanel;

  void ShowPrivacy();
  void PrivacyOkay();
};

}  // namespace vet
