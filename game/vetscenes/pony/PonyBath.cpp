#include "game/vetscenes/pony/PonyBath.h"

#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

using H = HorseWorkingScript;

void PonyBath::Start() {
  VetActions::Show(hub_.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  H::Ref sponge = hub_.Sponge, foam = hub_.bubble;
  VetActions::MoveLocalThen(sponge, H::kToolIn, H::kStep, eng::Ease::OutBounce, [sponge, foam] {
    H::MakeDraggable(sponge);
    IdleHint::WaitForDrag(sponge, foam);
  });
}

// The sponge has left by itself (WashCollision ends its step).
void PonyBath::Soaped() {
  IdleHint::Stop();
  hub_.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  H::Ref pipe = hub_.Pipe, foam = hub_.bubble;
  VetActions::MoveLocalThen(pipe, H::kPipeIn, H::kStep, eng::Ease::OutBounce, [pipe, foam] {
    H::MakeDraggable(pipe);
    IdleHint::WaitForDrag(pipe, foam, eng::Handle<eng::GameObject>(VetActions::FirstChild(pipe)));  // the water
  });
  for (const auto& mud : hub_.AllMuds) VetActions::AddCollider(mud);
  VetActions::Show(hub_.MOuse);
}

void PonyBath::Rinsed() {
  IdleHint::Stop();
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
      if (!hub) return;
      VetActions::Show(hub->MOuse);
      IdleHint::WaitForDrag(towel, hub->Drops);
    });
  });
}

void PonyBath::Dried() {
  IdleHint::Stop();
  VetActions::Hide(hub_.Drops);
  H::Freeze(hub_.towel);
  hub_.Celebrate();
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.towel, H::kMovedOut, H::kStep, eng::Ease::InBounce, [hub] {
    if (hub) hub->ShowHappyPony();
  });
}

}  // namespace vet
