#include "game/vetscenes/elephant/ElephantBath.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/RateRequest.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/VetActions.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantBath::Start() {
  // The mud and the (still invisible) foam belong to the bath alone.
  VetActions::Show(hub_.AllMudObj);
  VetActions::Show(hub_.bubble);
  VetActions::Show(hub_.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  hub_.MoveTo(hub_.Sponge, Hub::kToolIn, [](Hub& h) { Hub::MakeDraggable(h.Sponge); });
}

void ElephantBath::Soaped() {
  hub_.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  hub_.MoveTo(hub_.Pipe, kPipeIn, [](Hub& h) { Hub::MakeDraggable(h.Pipe); });
  for (const auto& mud : hub_.AllMuds) VetActions::AddCollider(mud);
  VetActions::Show(hub_.MOuse);
}

void ElephantBath::Rinsed() {
  VetActions::Hide(hub_.AllMudObj);
  VetActions::Hide(hub_.bubble);
  if (hub_.Pipe) AllToolDrag::RemoveFrom(*hub_.Pipe);
  hub_.Celebrate();
  hub_.MoveOut(hub_.Pipe, [](Hub& h) {
    SpotProgress::StopAllLoops();
    // The hose's finger never lifted, so its release did not stop the water: it stops here.
    if (h.WaterParticle) h.WaterParticle->stop();
    h.MoveTo(h.towel, kTowelIn, [](Hub& hh) {
      Hub::MakeDraggable(hh.towel);
      VetActions::Show(hh.MOuse);
    });
    VetActions::Show(h.Drops);
  });
}

void ElephantBath::Dried() {
  VetActions::Hide(hub_.Drops);
  if (hub_.towel) AllToolDrag::RemoveFrom(*hub_.towel);
  hub_.Celebrate();
  hub_.MoveOut(hub_.towel, [](Hub& h) {
    h.ShowHappyEnd();
    RateRequest::Ask();
  });
}

}  // namespace vet
