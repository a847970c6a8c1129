/*
 * Runs the can as two flags over two layer heights: IsFilling raises them and IsEmpty drains them,
 * both in onUpdate at the same flow. A tip starts with a rotation tween and pours only once that
 * tween completes. StopWatering cancels a pending tip, ends the pour and turns the can upright,
 * and letting go reaches it through a delayed sequence.
 */
#include "game/gadgets/WaterCan.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/gadgets/CollisionForWater.h"

namespace vet {

ENG_COMPONENT(WaterCan) {
  t.field("LowerLayer", &WaterCan::LowerLayer);
  t.field("UpperLayer", &WaterCan::UpperLayer);
  t.field("CanToRotate", &WaterCan::CanToRotate);
  t.field("waterParticles", &WaterCan::waterParticles);
  t.field("WaterSound", &WaterCan::WaterSound);
  t.field("CFW", &WaterCan::CFW);
}

void WaterCan::onStart() {
  Can = gameObject().getComponent<Interactable>();
  if (Can) Can->OnTouchEnded.subscribe(this, &WaterCan::ForTapUp);
  IsFilling = IsEmpty = false;
}

void WaterCan::onDestroy() {
  if (Can) Can->OnTouchEnded.unsubscribe(this, &WaterCan::ForTapUp);
}

float WaterCan::water() const {
  return (LowerLayer ? LowerLayer->size.y : 0) + (UpperLayer ? UpperLayer->size.y : 0);
}

void WaterCan::WaterPlant() {
  if (!CanToRotate) return;
  unsigned tip = tip_;
  // The tween can outlive the can, so the callback holds a handle and checks it before touching
  // any member.
  eng::Handle<WaterCan> self(this);
  eng::Tween::rotate(*CanToRotate, kTipAngle, kTipSeconds).onComplete([self, tip] {
    // The spout must still be triggered when the rotation ends; being over the bed when it began
    // is not enough.
    if (!self || self->tip_ != tip || !self->CFW || !self->CFW->isTriggered) return;
    self->IsEmpty = true;
    if (self->waterParticles) self->waterParticles->play();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayLoop(self->WaterSound);
  });
}

void WaterCan::stopPouring() {
  if (waterParticles) waterParticles->stop();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
}

void WaterCan::StopWatering() {
  ++tip_;
  IsEmpty = false;
  stopPouring();
  if (CanToRotate) eng::Tween::rotate(*CanToRotate, 0, kTipSeconds);
}

void WaterCan::ForTapUp() { startSequence(stopLater()); }

eng::Sequence WaterCan::stopLater() {
  co_await eng::WaitSeconds{kLetGoSeconds};
  StopWatering();
}

void WaterCan::onUpdate() {
  float flow = kFlow * eng::Time::deltaTime();
  if (IsFilling && LowerLayer && UpperLayer) {
    if (UpperLayer->size.y < kUpperFull) {
      // From empty, the lower layer takes 6.6 seconds (0.66 at 0.1 a second) and the upper a
      // further 0.7.
      if (LowerLayer->size.y < kLowerFull) LowerLayer->size.y = std::min(kLowerFull, LowerLayer->size.y + flow);
      else UpperLayer->size.y = std::min(kUpperFull, UpperLayer->size.y + flow);
    }
    if (UpperLayer->size.y >= kUpperFull) IsFilling = false;
  }
  if (IsEmpty && LowerLayer && UpperLayer) {
    if (LowerLayer->size.y > 0) {
      if (UpperLayer->size.y > 0) UpperLayer->size.y = std::max(0.f, UpperLayer->size.y - flow);
      else LowerLayer->size.y = std::max(0.f, LowerLayer->size.y - flow);
    }
    // The lower layer drains last, so its reaching zero means the whole can is empty.
    if (LowerLayer->size.y <= 0) {
      IsEmpty = false;
      stopPouring();
    }
  }
}

}  // namespace vet
