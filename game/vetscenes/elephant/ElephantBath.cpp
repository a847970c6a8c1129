/*
 * Carries the bath from sponge to hose to towel. Start brings the sponge; Soaped, Rinsed and Dried
 * each answer a finished wash by stopping the idle hint, celebrating and starting the sequence
 * that moves the tools along. The sequences wait on the tweens, so one tool is out before the next
 * slides in.
 */
#include "game/vetscenes/elephant/ElephantBath.h"

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantBath::Start() {
  // The mud and the (still invisible) foam belong to the bath alone.
  ObjectSteps::Show(hub.AllMudObj);
  ObjectSteps::Show(hub.bubble);
  ObjectSteps::Show(hub.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  startSequence(hub.BringTool(hub.Sponge, Hub::kToolIn, hub.bubble));
}

void ElephantBath::Soaped() {
  hub.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  IdleHint::Stop();
  startSequence(hub.BringTool(hub.Pipe, kPipeIn, hub.bubble));
  // The mud gets its colliders at this step, when the hose comes to wash it off.
  for (const auto& mud : hub.AllMuds) ObjectSteps::AddCollider(mud);
  ObjectSteps::Show(hub.MOuse);
}

void ElephantBath::Rinsed() {
  ObjectSteps::Hide(hub.AllMudObj);
  ObjectSteps::Hide(hub.bubble);
  // Losing its drag ends the hose's step, which the rows test, so a second spot finishing in the
  // same physics step does not run this again.
  if (hub.Pipe) AllToolDrag::RemoveFrom(*hub.Pipe);
  IdleHint::Stop();
  hub.Celebrate();
  startSequence(pipeForTowel());
}

eng::Sequence ElephantBath::pipeForTowel() {
  co_await Hub::MoveOut(hub.Pipe).finished();
  SpotProgress::StopAllLoops();
  // The hose's finger never lifted, so its release did not stop the water: it stops here.
  if (hub.WaterParticle) hub.WaterParticle->stop();
  // The tween starts here but is awaited below, so the drops appear while the towel is still
  // sliding in; it can be dragged once it has arrived.
  eng::TweenRef towelIn = Hub::MoveTo(hub.towel, kTowelIn);
  ObjectSteps::Show(hub.Drops);
  co_await towelIn.finished();
  Hub::MakeDraggable(hub.towel);
  IdleHint::WaitForDrag(hub.towel, hub.Drops);
  ObjectSteps::Show(hub.MOuse);
}

void ElephantBath::Dried() {
  ObjectSteps::Hide(hub.Drops);
  if (hub.towel) AllToolDrag::RemoveFrom(*hub.towel);
  IdleHint::Stop();
  hub.Celebrate();
  startSequence(towelOut());
}

eng::Sequence ElephantBath::towelOut() {
  co_await Hub::MoveOut(hub.towel).finished();
  hub.ShowHappyEnd();
}

}  // namespace vet
