#include "game/vetscenes/elephant/ElephantBath.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/VetActions.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantBath::Start() {
  // The mud and the (still invisible) foam belong to the bath alone.
  VetActions::Show(hub.AllMudObj);
  VetActions::Show(hub.bubble);
  VetActions::Show(hub.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  hub.MoveTo(hub.Sponge, Hub::kToolIn, [](Hub& h) {
    Hub::MakeDraggable(h.Sponge);
    IdleHint::WaitForDrag(h.Sponge, h.bubble);
  });
}

void ElephantBath::Soaped() {
  hub.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  IdleHint::Stop();
  hub.MoveTo(hub.Pipe, kPipeIn, [](Hub& h) {
    Hub::MakeDraggable(h.Pipe);
    IdleHint::WaitForDrag(h.Pipe, h.bubble);
  });
  for (const auto& mud : hub.AllMuds) VetActions::AddCollider(mud);
  VetActions::Show(hub.MOuse);
}

void ElephantBath::Rinsed() {
  VetActions::Hide(hub.AllMudObj);
  VetActions::Hide(hub.bubble);
  if (hub.Pipe) AllToolDrag::RemoveFrom(*hub.Pipe);
  IdleHint::Stop();
  hub.Celebrate();
  hub.MoveOut(hub.Pipe, [](Hub& h) {
    SpotProgress::StopAllLoops();
    // The hose's finger never lifted, so its release did not stop the water: it stops here.
    if (h.WaterParticle) h.WaterParticle->stop();
    h.MoveTo(h.towel, kTowelIn, [](Hub& hh) {
      Hub::MakeDraggable(hh.towel);
      IdleHint::WaitForDrag(hh.towel, hh.Drops);
      VetActions::Show(hh.MOuse);
    });
    VetActions::Show(h.Drops);
  });
}

void ElephantBath::Dried() {
  VetActions::Hide(hub.Drops);
  if (hub.towel) AllToolDrag::RemoveFrom(*hub.towel);
  IdleHint::Stop();
  hub.Celebrate();
  hub.MoveOut(hub.towel, [](Hub& h) { h.ShowHappyEnd(); });
}

}  // namespace vet
