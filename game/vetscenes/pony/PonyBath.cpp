/*
 * Runs the bath as a chain in which each step stops the idle hint, celebrates and moves the next
 * tool in, and the contact rows trigger the following step. A tool becomes draggable only once its
 * movement has ended.
 */
#include "game/vetscenes/pony/PonyBath.h"

#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

using H = HorseWorkingScript;

void PonyBath::Start() {
  VetActions::Show(hub.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  H::Ref sponge = hub.Sponge, foam = hub.bubble;
  // The callback captures the two handles rather than the stage, so it does not depend on the
  // stage still being there.
  VetActions::MoveLocalThen(sponge, H::kToolIn, H::kStep, eng::Ease::OutBounce, [sponge, foam] {
    H::MakeDraggable(sponge);
    IdleHint::WaitForDrag(sponge, foam);
  });
}

// The sponge has left by itself (WashCollision ends its step).
void PonyBath::Soaped() {
  IdleHint::Stop();
  hub.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  H::Ref pipe = hub.Pipe, foam = hub.bubble;
  VetActions::MoveLocalThen(pipe, H::kPipeIn, H::kStep, eng::Ease::OutBounce, [pipe, foam] {
    H::MakeDraggable(pipe);
    IdleHint::WaitForDrag(pipe, foam, eng::Handle<eng::GameObject>(VetActions::FirstChild(pipe)));  // the water
  });
  // The mud gets its colliders as the hose phase begins, without waiting for the pipe to arrive.
  for (const auto& mud : hub.AllMuds) VetActions::AddCollider(mud);
  VetActions::Show(hub.MOuse);
}

void PonyBath::Rinsed() {
  IdleHint::Stop();
  VetActions::Hide(hub.AllMudObj);
  VetActions::Hide(hub.bubble);
  // Ends the pipe's step, which the contact row checks, so a second bubble finishing in the same
  // physics step cannot rinse again.
  H::Freeze(hub.Pipe);
  hub.Celebrate();
  eng::Handle<H> h(&hub);
  // The movements are nested so that the towel sets off only after the pipe has left, arriving
  // about one second after the rinse.
  VetActions::MoveLocalThen(hub.Pipe, H::kMovedOut, H::kStep, eng::Ease::InBounce, [h] {
    if (!h) return;
    SpotProgress::StopAllLoops();
    VetActions::Show(h->Drops);
    H::Ref towel = h->towel;
    VetActions::MoveLocalThen(towel, H::kToolIn, H::kStep, eng::Ease::OutBounce, [h, towel] {
      H::MakeDraggable(towel);
      if (!h) return;
      VetActions::Show(h->MOuse);
      IdleHint::WaitForDrag(towel, h->Drops);
    });
  });
}

void PonyBath::Dried() {
  IdleHint::Stop();
  VetActions::Hide(hub.Drops);
  H::Freeze(hub.towel);
  hub.Celebrate();
  eng::Handle<H> h(&hub);
  VetActions::MoveLocalThen(hub.towel, H::kMovedOut, H::kStep, eng::Ease::InBounce, [h] {
    if (h) h->ShowHappyPony();
  });
}

}  // namespace vet
