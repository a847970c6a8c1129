/*
 * A release locks the bag and starts sow(), a timed sequence that looks for a bed, plays the
 * sowing and hands the bed on to its next tool. Each wait matches the length of the movement
 * before it, so the steps follow one another.
 */
#include "game/gadgets/SeedBag.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/gadgets/MudDigging.h"
#include "game/gadgets/ShovalCollision.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(SeedBag) { t.field("numberOfBag", &SeedBag::numberOfBag, 0, 1000); }

void SeedBag::onStart() {
  Bag = gameObject().getComponent<Interactable>();
  if (Bag) Bag->OnTouchEnded.subscribe(this, &SeedBag::Released);
}

void SeedBag::onDestroy() {
  if (Bag) Bag->OnTouchEnded.unsubscribe(this, &SeedBag::Released);
}

void SeedBag::Released() {
  if (!Bag) return;
  // Locked before the sequence starts, so the bag cannot be dragged while it runs; sow() unlocks
  // it whether or not a bed is found.
  Bag->isAllowToDrag = false;
  startSequence(sow());
}

eng::Sequence SeedBag::sow() {
  co_await eng::WaitSeconds{kSettleSeconds};
  if (!Bag) co_return;
  // BedOf climbs the bag's parents, so what counts is where the bag hangs after the settling wait.
  MudDigging* bed = BedOf(gameObject());
  if (!bed) {
    Bag->isAllowToDrag = true;
    co_return;
  }
  Mud = bed;
  bed->isSeeded = true;
  eng::Tween::rotate(gameObject(), -95, kTipSeconds);
  eng::Tween::moveLocal(gameObject(), {-0.646f, 0.49f, 0}, kTipSeconds);
  co_await eng::WaitSeconds{kTipSeconds};
  eng::ParticleSystem* seeds =
      gameObject().childCount() > 0 ? gameObject().child(0)->getComponent<eng::ParticleSystem>() : nullptr;
  if (seeds) seeds->play();
  co_await eng::WaitSeconds{kSowSeconds};
  if (seeds) seeds->stop();
  eng::Tween::rotate(gameObject(), 0, kTipSeconds);
  co_await eng::WaitSeconds{kTipSeconds};
  // The bed is checked again because 3 s (0.5 + 2 + 0.5) have passed since it was found.
  if (Mud) {
    auto i = static_cast<std::size_t>(numberOfBag);
    // A number beyond the list keeps the flower's present picture.
    if (Mud->Flower && i < Mud->FlowerImage.size())
      if (auto* r = Mud->Flower->getComponent<eng::SpriteRenderer>()) r->sprite = Mud->FlowerImage[i];
    if (Mud->SeedArea) Mud->SeedArea->setEnabled(false);
    if (Mud->AfterDigArea) Mud->AfterDigArea->setEnabled(true);
  }
  Bag->isAllowToDrag = true;
  Bag->InteractedWith();
}

}  // namespace vet
