#include "game/vetscenes/pony/PonyFirstCheck.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/maskpaint/LumaroMasking.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace vet {

using H = HorseWorkingScript;

namespace {

// Calls `step` once the canvas on `patch` has been rubbed away: at the measure that finishes the canvas.
void whenRubbedAway(const H::Ref& patch, void (H::*step)(), eng::Handle<H> h) {
  LumaroMasking* canvas = patch ? patch->getComponent<LumaroMasking>() : nullptr;
  if (!canvas) return;
  eng::Handle<LumaroMasking> c(canvas);
  canvas->OnPrecentageAlphaChange.subscribe([c, h, step](float p) {
    if (c && h && !c->completed && p >= c->Complete - 1) ((*h).*step)();
  });
}

}  // namespace

void PonyFirstCheck::Start() {
  VetActions::Show(hub.Hand1);
  VetActions::Show(hub.HorseFootPopup);
  IdleHint::WaitForTap(hub.HorseFootPopup, hub.Hand1);
  whenRubbedAway(hub.FirstMask, &H::FirstCheck, &hub);
  whenRubbedAway(hub.SecondMask, &H::SecondCheck, &hub);
}

void PonyFirstCheck::PopUpMethod() {
  IdleHint::Stop();
  VetActions::Hide(hub.Hand1);
  SoundManager::Effect(&SoundManager::buttonClick);
  VetActions::Play(hub.winParticle);
  if (hub.HorseFootPopup) VetActions::DestroyCollider(*hub.HorseFootPopup);
  eng::Handle<H> h(&hub);  // the callbacks below run only while the hub lives
  VetActions::ScaleThen(hub.HorseFootPopup, 0, H::kStep, eng::Ease::InBounce, [this, h] {
    if (!h) return;
    VetActions::ScaleThen(h->PopUp, 1, H::kStep, eng::Ease::OutBounce, [this, h] {
      if (!h) return;
      VetActions::MoveLocalThen(h->Brush, H::kToolIn, H::kStep, eng::Ease::OutBounce, [this, h] {
        // The opener's sequence may run twice; the brush is given its drag component once.
        if (!h || h->dragStop) return;
        H::MakeDraggable(h->Brush);
        VetActions::Show(h->MOuse);
        h->dragStop = true;
        step_ = Step::Mud;
        IdleHint::WaitForDrag(h->Brush, h->FirstMask);
      });
    });
  });
}

void PonyFirstCheck::FirstCheck() {
  if (step_ != Step::Mud) return;
  step_ = Step::Changing;
  IdleHint::Stop();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();  // the brush's rubbing
  H::Freeze(hub.Brush);
  hub.Celebrate();
  VetActions::Hide(hub.FirstMask);
  eng::Handle<H> h(&hub);  // the callbacks below run only while the hub lives
  VetActions::MoveLocalThen(hub.Brush, H::kToolOut, H::kStep, eng::Ease::InBounce, [this, h] {
    if (!h) return;
    SoundManager::Effect(&SoundManager::ArrowSound);
    VetActions::MoveLocalThen(h->HAmmer, H::kToolIn, H::kStep, eng::Ease::OutBounce, [this, h] {
      if (!h) return;
      step_ = Step::Plastic;
      H::MakeDraggable(h->HAmmer);
      VetActions::Show(h->MOuse);
      VetActions::SetColliderEnabled(h->SecondMask, true);
      IdleHint::WaitForDrag(h->HAmmer, h->SecondMask);
    });
  });
}

void PonyFirstCheck::SecondCheck() {
  if (step_ != Step::Plastic) return;
  step_ = Step::Done;
  IdleHint::Stop();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();  // the hammer's knocks
  H::Freeze(hub.HAmmer);
  hub.Celebrate();
  VetActions::Hide(hub.SecondMask);
  eng::Handle<H> h(&hub);  // the callbacks below run only while the hub lives
  VetActions::MoveLocalThen(hub.HAmmer, H::kToolOut, H::kStep, eng::Ease::InBounce, [h] {
    if (!h) return;
    VetActions::ScaleThen(h->PopUp, 0, H::kStep, eng::Ease::InBounce, [h] {
      if (!h) return;
      h->PonyFinish();
      eng::Log::info("Dine");
    });
  });
}

}  // namespace vet
