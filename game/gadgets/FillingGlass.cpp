/*
 * Stores the amount of juice as the height of a sprite and raises isFilled for the pouring trigger
 * to read. It listens to the Interactable's OnReset only while enabled.
 */
#include "game/gadgets/FillingGlass.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(FillingGlass) {
  t.field("MyFillingLayer", &FillingGlass::MyFillingLayer);
  t.op("ResetMe", &FillingGlass::ResetMe);
}

void FillingGlass::onEnable() {
  item_ = gameObject().getComponent<Interactable>();
  if (item_) item_->OnReset.subscribe(this, &FillingGlass::ResetMe);
}

void FillingGlass::onDisable() {
  if (item_) item_->OnReset.unsubscribe(this, &FillingGlass::ResetMe);
}

void FillingGlass::FillMe() {
  if (isFilled || !MyFillingLayer) return;
  eng::Vec2& size = MyFillingLayer->size;
  // From 0 to 0.33 at 0.1 a second takes about 3.3 s. The flag is set by the call after the one
  // that reaches kFull.
  if (size.y < kFull) size.y += kFlow * eng::Time::deltaTime();
  else if (!isFilled) {
    isFilled = true;
    eng::Log::info(gameObject().name() + " is full");
  }
}

void FillingGlass::ResetMe() {
  // The flag goes down with the level, because FillMe refuses to pour while it is set.
  isFilled = false;
  if (MyFillingLayer) MyFillingLayer->size.y = 0;
}

}  // namespace vet
