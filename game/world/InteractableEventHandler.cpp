/*
 * Tilts an object, plays its particles and loops a sound between the touch-down and touch-ended
 * events of the Interactable on the same object. Both subscriptions are made in onEnable and
 * removed in onDisable through the handle kept in item_.
 */
#include "game/world/InteractableEventHandler.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(InteractableEventHandler) {
  t.field("rotationAngle", &InteractableEventHandler::rotationAngle);
  t.field("grainPS", &InteractableEventHandler::grainPS);
  t.field("soundToPlay", &InteractableEventHandler::soundToPlay);
}

namespace {
constexpr float kTiltSeconds = 0.5f;
constexpr float kTiltBackSeconds = 0.2f;
}  // namespace

// The rest angle is read once, at start. A release returns the object to this angle, whatever its
// rotation was when it was picked up.
void InteractableEventHandler::onStart() { initialAngle = gameObject().rotation(); }

void InteractableEventHandler::onEnable() {
  item_ = gameObject().getComponent<Interactable>();
  // Without an Interactable there is no event to listen to, so the component stays idle and
  // onDisable has nothing to undo.
  if (!item_) return;
  item_->OnTouchDown.subscribe(this, &InteractableEventHandler::StartEffect);
  item_->OnTouchEnded.subscribe(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::onDisable() {
  if (!item_) return;
  item_->OnTouchDown.unsubscribe(this, &InteractableEventHandler::StartEffect);
  item_->OnTouchEnded.unsubscribe(this, &InteractableEventHandler::EndEffect);
}

void InteractableEventHandler::StartEffect() {
  eng::Tween::rotate(gameObject(), rotationAngle, kTiltSeconds, eng::RotateMode::Shortest);
  if (grainPS) grainPS->play();
  if (soundToPlay)
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayLoop(soundToPlay);
}

void InteractableEventHandler::EndEffect() {
  eng::Tween::rotate(gameObject(), initialAngle, kTiltBackSeconds);
  if (grainPS) grainPS->stop();
  if (soundToPlay)
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
}

}  // namespace vet
