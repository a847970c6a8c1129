/*
 * Subscribes an empty handler to the mask canvas on the same object for as long as it is enabled.
 */
#include "game/maskpaint/terynaam.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/maskpaint/LumaroMasking.h"

namespace vet {

ENG_COMPONENT(terynaam) {}

void terynaam::onEnable() {
  canvas_ = gameObject().getComponent<LumaroMasking>();
  if (!canvas_) {
    eng::Log::warning("terynaam on \"" + gameObject().name() + "\" has no mask canvas beside it");
    return;
  }
  canvas_->OnPrecentageAlphaChange.subscribe(this, &terynaam::koibnaam);
}

void terynaam::onDisable() {
  if (canvas_) canvas_->OnPrecentageAlphaChange.unsubscribe(this, &terynaam::koibnaam);
  canvas_.reset();
}

// Does nothing with the value; being subscribed is what counts, since a canvas without listeners
// reports no percentage.
void terynaam::koibnaam(float) {}

}  // namespace vet
