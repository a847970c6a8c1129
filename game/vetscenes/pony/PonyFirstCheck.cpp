/*
 * Moves the hoof check forward through step_, which both coroutines and callbacks change. openHoof
 * and brushForHammer open a step once its tool has arrived, and FirstCheck and SecondCheck close
 * it again. Those two can be reached from the canvas subscriptions made in Start as well as from
 * the contact rows, so they test step_ before doing anything else.
 */
#include "game/vetscenes/pony/PonyFirstCheck.h"

#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/maskpaint/LumaroMasking.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace vet {

using Hub = HorseWorkingScript;

namespace {

// Calls `step` once the canvas on `patch` has been rubbed away: at the measure that finishes the canvas.
void whenRubbedAway(const Hub::Ref& patch, void (Hub::*step)(), eng::Handle<Hub> h) {
  // A patch without a canvas gets no subscription, which leaves the wear in the contact rows to
  // finish it.
  LumaroMasking* canvas = patch ? patch->getComponent<LumaroMasking>() : nullptr;
  if (!canvas) return;
  eng::Handle<LumaroMasking> c(canvas);
  // The callback holds handles and tests them at each report, because it may outlive the hub or
  // the canvas.
  canvas->OnPrecentageAlphaChange.subscribe([c, h, step](float p) {
    // The step fires one point early: with Complete at 90, a report of 89 calls it and 88 does
    // not. Reports of 89 and then 89.5 call it twice while completed is still false, and the test
    // of step_ absorbs the second.
    if (c && h && !c->completed && p >= c->Complete - 1) ((*h).*step)();
  });
}

}  // namespace

void PonyFirstCheck::Start() {
  ObjectSteps::Show(hub.Hand1);
  ObjectSteps::Show(hub.HorseFootPopup);
  IdleHint::WaitForTap(hub.HorseFootPopup, hub.Hand1);
  whenRubbedAway(hub.FirstMask, &Hub::FirstCheck, &hub);
  whenRubbedAway(hub.SecondMask, &Hub::SecondCheck, &hub);
}

void PonyFirstCheck::PopUpMethod() {
  IdleHint::Stop();
  ObjectSteps::Hide(hub.Hand1);
  SoundManager::Effect(&SoundManager::buttonClick);
  ObjectSteps::Play(hub.winParticle);
  if (hub.HorseFootPopup) ObjectSteps::DestroyCollider(*hub.HorseFootPopup);
  startSequence(openHoof());
}

// The opener shrinks away, the close-up pops up and the brush comes in.
eng::Sequence PonyFirstCheck::openHoof() {
  co_await ObjectSteps::ScaleTo(hub.HorseFootPopup, 0, Hub::kStep, eng::Ease::InBounce).finished();
  co_await ObjectSteps::ScaleTo(hub.PopUp, 1, Hub::kStep, eng::Ease::OutBounce).finished();
  co_await ObjectSteps::MoveLocalTo(hub.Brush, Hub::kToolIn, Hub::kStep, eng::Ease::OutBounce).finished();
  // The opener's sequence may run twice; the brush is given its drag component once.
  if (hub.dragStop) co_return;
  Hub::MakeDraggable(hub.Brush);
  ObjectSteps::Show(hub.MOuse);
  // No co_await lies between the test of dragStop and this line, so a second run cannot slip in
  // between and set step_ back to Mud.
  hub.dragStop = true;
  step_ = Step::Mud;
  IdleHint::WaitForDrag(hub.Brush, hub.FirstMask);
}

void PonyFirstCheck::FirstCheck() {
  if (step_ != Step::Mud) return;
  // Changing refuses both checks until the hammer has arrived, so a late report about the mud is
  // dropped.
  step_ = Step::Changing;
  IdleHint::Stop();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();  // the brush's rubbing
  Hub::Freeze(hub.Brush);
  hub.Celebrate();
  ObjectSteps::Hide(hub.FirstMask);
  startSequence(brushForHammer());
}

eng::Sequence PonyFirstCheck::brushForHammer() {
  co_await ObjectSteps::MoveLocalTo(hub.Brush, Hub::kToolOut, Hub::kStep, eng::Ease::InBounce).finished();
  SoundManager::Effect(&SoundManager::ArrowSound);
  co_await ObjectSteps::MoveLocalTo(hub.HAmmer, Hub::kToolIn, Hub::kStep, eng::Ease::OutBounce).finished();
  // From here SecondCheck is accepted; an earlier report about the plastic patch has no effect.
  step_ = Step::Plastic;
  Hub::MakeDraggable(hub.HAmmer);
  ObjectSteps::Show(hub.MOuse);
  ObjectSteps::SetColliderEnabled(hub.SecondMask, true);
  IdleHint::WaitForDrag(hub.HAmmer, hub.SecondMask);
}

void PonyFirstCheck::SecondCheck() {
  if (step_ != Step::Plastic) return;
  step_ = Step::Done;
  IdleHint::Stop();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();  // the hammer's knocks
  Hub::Freeze(hub.HAmmer);
  hub.Celebrate();
  ObjectSteps::Hide(hub.SecondMask);
  startSequence(closeHoof());
}

eng::Sequence PonyFirstCheck::closeHoof() {
  co_await ObjectSteps::MoveLocalTo(hub.HAmmer, Hub::kToolOut, Hub::kStep, eng::Ease::InBounce).finished();
  co_await ObjectSteps::ScaleTo(hub.PopUp, 0, Hub::kStep, eng::Ease::InBounce).finished();
  hub.ShowHappyPony();
  eng::Log::info("Dine");
}

}  // namespace vet
