/*
 * Changes the alpha of bath spots while a tool touches them and runs the Done row once the limit
 * is reached. Stay reports lead to soap or rinse by the tool's name; the sponge's Done row waits
 * for its exit tween, while the other tools run theirs within the report. AllToolDrag::InStep
 * tells whether the tool's step is still open.
 */
#include "game/vettools/WashCollision.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

ENG_COMPONENT(WashCollision) {}

void WashCollision::onCollisionStay(const eng::Contact& contact) {
  eng::GameObject& spot = contact.otherObject();
  // The Stay row runs before the shared part, so it sees the spot's alpha as it was before this
  // step's change.
  ContactRows<WashCollision>::Run(*this, &spot, ContactPhase::Stay);
  const std::string& own = gameObject().name();
  if (own == kSponge) soap(spot);
  else if ((own == kShower && spot.compareTag(kBubbleTag)) || (own == kTowel && spot.compareTag(kDropTag))) rinse(spot);
}

void WashCollision::soap(eng::GameObject& bubble) {
  eng::Log::info("jksk");
  if (!bubble.compareTag(kBubbleTag)) return;
  eng::Log::info("jksk");
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOtherLoop(sound->Soap);
  // A second bubble reaching full foam in the same physics step finds the step already ended.
  if (SpotProgress::AddAlpha(bubble, kSoapRate * eng::Time::kFixedStep) < 1 || !AllToolDrag::InStep(&gameObject()))
    return;
  // Ending the step before the tween starts makes InStep false for later reports, so the exit and
  // its Done row start only once.
  AllToolDrag::RemoveFrom(gameObject());
  // The tween completes some time later, when the tool or the bubble may be gone. Handles let the
  // callback check the tool first and pass on whatever spot.get() then gives.
  eng::Handle<WashCollision> self(this);
  eng::Handle<eng::GameObject> spot(&bubble);
  ObjectSteps::MoveOut(gameObject()).onComplete([self, spot] {
    if (self) ContactRows<WashCollision>::Run(*self, spot.get(), ContactPhase::Done);
  });
  eng::Log::info("Doe");
}

void WashCollision::rinse(eng::GameObject& spot) {
  const bool towel = gameObject().name() == kTowel;
  SoundManager* sound = SoundManager::instance.get();
  if (towel && sound && AllToolDrag::InStep(&gameObject())) sound->PlayOtherLoop(SoundManager::Named(kTowelSound));
  // The test follows the change, so the Done row runs in the very report that reaches the limit.
  // From alpha 1 at 1 per second that takes about 0.9 seconds of contact.
  if (SpotProgress::AddAlpha(spot, -kRinseRate * eng::Time::kFixedStep) > kRinsed) return;
  ContactRows<WashCollision>::Run(*this, &spot, ContactPhase::Done);
  // InStep is asked again because the Done row may just have ended the step, and the loop started
  // above would otherwise play on.
  if (towel && sound && !AllToolDrag::InStep(&gameObject())) sound->StopOtherLoop();  // the towel's step ended
}

// Leaving one drop stops the rub even if another is still touched; the next stay report on that
// drop starts it again while the step is open.
void WashCollision::onCollisionEnd(const eng::Contact& contact) {
  if (gameObject().name() != kTowel || !contact.otherObject().compareTag(kDropTag)) return;
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
}

}  // namespace vet
