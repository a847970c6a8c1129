#pragma once
// RateRequest: what every finished activity asks of the rate-the-app service: show the prompt and count one
// custom event. Asked by ActivityEnd once the happy end's celebration has played; the service decides whether
// the prompt really opens (eng::RatePrompt).
#include <string>

namespace vet {

class RateRequest {
 public:
  static constexpr const char* kEvent = "ActivityComplete";
  static void Ask();
};

}  // namespace vet
