/*
 * Shows the rating prompt and then counts one event on it, or does nothing when no platform is
 * running.
 */
#include "game/shell/RateRequest.h"

#include "engine/api/Platform.h"
#include "engine/api/Systems.h"

namespace vet {

void RateRequest::Ask() {
  eng::Platform* platform = eng::Running<eng::Platform>::get();
  if (!platform) return;
  eng::RatePrompt& prompt = platform->ratePrompt();
  prompt.show();
  prompt.countEvent(kEvent);
}

}  // namespace vet
