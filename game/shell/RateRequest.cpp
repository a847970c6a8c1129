#include "game/shell/RateRequest.h"

#include "engine/runtime/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePrompt.h"

namespace vet {

void RateRequest::Ask() {
  if (!eng::Engine::exists()) return;
  eng::RatePrompt& prompt = eng::Engine::get().platform().ratePrompt();
  prompt.show();
  prompt.countEvent(kEvent);
}

}  // namespace vet
