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
void whenRubbedAway(const H::Ref& patch, void (H::*step)(), eng::Handle<H> hub) {
  LumaroMasking* canvas = patch ? patch->getComponent<LumaroMasking>() : nullptr;
  if (!canvas) return;
  eng::Handle<LumaroMasking> c(canvas);
  canvas->OnPrecentageAlphaChange.subscribe([c, hub, step](float p) {
    if (c && hub && !c->completed && p >= c->Complete - 1) ((*hub).*step)();
  });
}

}  // namespace

void PonyFirstCheck::Start() {
  VetActions::Show(hub_.Hand1);
  VetActions::Show(hub_.HorseFootPopup);
  IdleHint::WaitForTap(hub_.HorseFootPopup, hub_.Hand1);
  whenRubbedAway(hub_.FirstMask, &H::FirstCheck, &hub_);
  whenRubbedAway(hub_.SecondMask, &H::SecondCheck, &hub_);
}

void PonyFirstCheck::PopUpMethod() {
  IdleHint::Stop();
  VetActions::Hide(hub_.Hand1);
  SoundManager::Effect(&SoundManager::buttonClick);
  VetActions::Play(hub_.winParticle);
  if (hub_.HorseFootPopup) VetActions::DestroyCollider(*hub_.HorseFootPopup);
  eng::Handle<H> hub(&hub_);
  VetActions::ScaleThen(hub_.HorseFootPopup, 0, H::kStep, eng::Ease::InBounce, [this, hub] {
    if (!hub) return;
    VetActions::ScaleThen(hub->PopUp, 1, H::kStep, eng::Ease::OutBounce, [this, hub] {
      if (!hub) return;
      VetActions::MoveLocalThen(hub->Brush, H::kToolIn, H::kStep, eng::Ease::OutBounce, [this, hub] {
        // The opener's sequence may run twice; the brush is given its drag component once.
        if (!hub || hub->dragStop) return;
        H::MakeDraggable(hub->Brush);
        VetActions::Show(hub->MOuse);
        hub->dragStop = true;
        step_ = Step::Mud;
        IdleHint::WaitForDrag(hub->Brush, hub->FirstMask);
      });
    });
  });
}

void PonyFirstCheck::FirstCheck() {
  if (step_ != Step::Mud) return;
  step_ = Step::Changing;
  IdleHint::Stop();
  H::Freeze(hub_.Brush);
  hub_.Celebrate();
  VetActions::Hide(hub_.FirstMask);
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.Brush, H::kToolOut, H::kStep, eng::Ease::InBounce, [this, hub] {
    if (!hub) return;
    SoundManager::Effect(&SoundManager::ArrowSound);
    VetActions::MoveLocalThen(hub->HAmmer, H::kToolIn, H::kStep, eng::Ease::OutBounce, [this, hub] {
      if (!hub) return;
      step_ = Step::Plastic;
      H::MakeDraggable(hub->HAmmer);
      VetActions::Show(hub->MOuse);
      VetActions::SetColliderEnabled(hub->SecondMask, true);
      IdleHint::WaitForDrag(hub->HAmmer, hub->SecondMask);
    });
  });
}

void PonyFirstCheck::SecondCheck() {
  if (step_ != Step::Plastic) return;
  step_ = Step::Done;
  IdleHint::Stop();
  H::Freeze(hub_.HAmmer);
  hub_.Celebrate();
  VetActions::Hide(hub_.SecondMask);
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.HAmmer, H::kToolOut, H::kStep, eng::Ease::InBounce, [hub] {
    if (!hub) return;
    VetActions::ScaleThen(hub->PopUp, 0, H::kStep, eng::Ease::InBounce, [hub] {
      if (!hub) return;
      hub->PonyFinish();
      eng::Log::info("Dine");
    });
  });
}

}  // namespace vet
