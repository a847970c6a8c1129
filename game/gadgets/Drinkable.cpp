/*
 * Watches for the moment in a hand's animation at which a full cup is drunk. The hand is found
 * through the hierarchy at each check, so the cup needs no notice of being picked up or put down.
 * ResetMe clears isFilled, which fails the first test from then on, so one filling gives one sip.
 */
#include "game/gadgets/Drinkable.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/gadgets/FillingGlass.h"

namespace vet {

ENG_COMPONENT(Drinkable) {
  t.field("sipAt", &Drinkable::sipAt);
  t.field("sipSound", &Drinkable::sipSound);
}

void Drinkable::onEnable() {
  item_ = gameObject().getComponent<Interactable>();
  glass_ = gameObject().getComponent<FillingGlass>();
}

void Drinkable::onUpdate() {
  if (!item_ || !glass_ || !glass_->isFilled || !item_->animationToTrigger) return;
  // In a hand: the cup sits on the hand area's point.
  eng::GameObject* point = gameObject().parent();
  eng::GameObject* hand = point ? point->parent() : nullptr;
  eng::Animator* animator = hand ? hand->getComponent<eng::Animator>() : nullptr;
  // Frames seldom land on sipAt exactly, so any later time counts: with 0.8, frames at 0.79 and
  // 0.81 trigger on the second.
  if (!animator || !animator->isPlaying() || animator->currentState() != item_->animationToTrigger->name ||
      animator->stateTime() < sipAt)
    return;
  glass_->ResetMe();
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(sipSound);
  eng::GameObject* character = hand->parent();
  eng::Log::info("The " + (character ? character->name() : std::string("friend")) + " drinks from the " +
                 gameObject().name());
}

}  // namespace vet
