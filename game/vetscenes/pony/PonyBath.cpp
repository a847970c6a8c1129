#include "game/vetscenes/pony/PonyBath.h"

#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

using H = HorseWorkingScript;

void PonyBath::Start() {
  VetActions::Show(hub_.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  H::Ref sponge = hub_.Sponge;
  VetActions::MoveLocalThen(sponge, H::kToolIn, H::kStep, eng::Ease::OutBounce, [sponge] { H::MakeDraggable(sponge); });
}

// The sponge has left by itself (WashCollision ends its step).
void PonyBath::Soaped() {
  hub_.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  H::Ref pipe = hub_.Pipe;
  VetActions::MoveLocalThen(pipe, H::kPipeIn, H::kStep, eng::Ease::OutBounce, [pipe] { H::MakeDraggable(pipe); });
  for (const auto& mud : hub_.AllMuds) VetActions::AddCollider(mud);
  VetActions::Show(hub_.MOuse);
}

void PonyBath::Rinsed() {
  VetActions::Hide(hub_.AllMudObj);
  VetActions::Hide(hub_.bubble);
  H::Freeze(hub_.Pipe);
  hub_.Celebrate();
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.Pipe, H::kMovedOut, H::kStep, eng::Ease::InBounce, [hub] {
    if (!hub) return;
    SpotProgress::StopAllLoops();
    VetActions::Show(hub->Drops);
    H::Ref towel = hub->towel;
    VetActions::MoveLocalThen(towel, H::kToolIn, H::kStep, eng::Ease::OutBounce, [hub, towel] {
      H::MakeDraggable(towel);
      if (hub) VetActions::Show(hub->MOuse);
    });
  });
}

void PonyBath::Dried() {
  VetActions::Hide(hub_.Drops);
  H::Freeze(hub_.towel);
  hub_.Celebrate();
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.towel, H::kMovedOut, H::kStep, eng::Ease::InBounce, [hub] {
    if (hub) hub->ShowHappyPony();
  });
}

}  // namespace vet
