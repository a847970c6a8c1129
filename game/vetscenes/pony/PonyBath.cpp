/*
 * Each public step is called from outside, does its instant work (stop the hint, hide or show
 * objects, celebrate) and starts a coroutine that moves the tools. The coroutine ends by making
 * the next tool draggable and arming the idle hint, or by showing the happy pony, and then the
 * child's rubbing leads to the next call. The class keeps no record of its progress, so it relies
 * on the order Start, Soaped, Rinsed, Dried.
 */
#include "game/vetscenes/pony/PonyBath.h"

#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

using Hub = HorseWorkingScript;

void PonyBath::Start() {
  ObjectSteps::Show(hub.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  startSequence(toolIn(hub.Sponge, Hub::kToolIn, hub.bubble));
}

// A tool comes in; once it is there the child may drag it to `target` (the idle hint shows how).
eng::Sequence PonyBath::toolIn(Ref tool, eng::Vec3 to, Ref target, Ref grip) {
  // The drag begins only after the tween has finished; otherwise the tween and the child's finger
  // would both move the tool.
  co_await ObjectSteps::MoveLocalTo(tool, to, Hub::kStep, eng::Ease::OutBounce).finished();
  Hub::MakeDraggable(tool);
  IdleHint::WaitForDrag(tool, target, grip);
}

// The sponge has left by itself (WashCollision ends its step).
void PonyBath::Soaped() {
  IdleHint::Stop();
  hub.Celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  startSequence(toolIn(hub.Pipe, Hub::kPipeIn, hub.bubble, ObjectSteps::FirstChild(hub.Pipe)));  // the water
  for (const auto& mud : hub.AllMuds) ObjectSteps::AddCollider(mud);
  ObjectSteps::Show(hub.MOuse);
}

void PonyBath::Rinsed() {
  IdleHint::Stop();
  ObjectSteps::Hide(hub.AllMudObj);
  ObjectSteps::Hide(hub.bubble);
  Hub::Freeze(hub.Pipe);
  hub.Celebrate();
  startSequence(pipeForTowel());
}

eng::Sequence PonyBath::pipeForTowel() {
  co_await ObjectSteps::MoveLocalTo(hub.Pipe, Hub::kMovedOut, Hub::kStep, eng::Ease::InBounce).finished();
  SpotProgress::StopAllLoops();
  // The drops appear before the towel glides in, so they are there when the hint below names them
  // as its target.
  ObjectSteps::Show(hub.Drops);
  co_await ObjectSteps::MoveLocalTo(hub.towel, Hub::kToolIn, Hub::kStep, eng::Ease::OutBounce).finished();
  Hub::MakeDraggable(hub.towel);
  ObjectSteps::Show(hub.MOuse);
  IdleHint::WaitForDrag(hub.towel, hub.Drops);
}

void PonyBath::Dried() {
  IdleHint::Stop();
  ObjectSteps::Hide(hub.Drops);
  Hub::Freeze(hub.towel);
  hub.Celebrate();
  startSequence(towelOut());
}

eng::Sequence PonyBath::towelOut() {
  co_await ObjectSteps::MoveLocalTo(hub.towel, Hub::kMovedOut, Hub::kStep, eng::Ease::InBounce).finished();
  hub.ShowHappyPony();
}

}  // namespace vet
