#include "game/vetscenes/pony/PonyHoofTreatment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HoofDotTable.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace vet {

using H = HorseWorkingScript;

namespace {

constexpr float kPressedPop = 1.25f;  // a pressed dot pops up a little and stays so

const H::Ref& dotsOf(const H& hub, int group) {
  return group == 0 ? hub.Hoove1Dots : group == 1 ? hub.Hoove2Dots : hub.Hoove3Dots;
}

eng::GameObject* childOf(const H::Ref& parent, int index) {
  if (!parent || index < 0 || static_cast<std::size_t>(index) >= parent->childCount()) return nullptr;
  return parent->child(static_cast<std::size_t>(index));
}

void setPressable(eng::GameObject& dot, bool pressable) {
  if (auto* box = dot.getComponent<eng::BoxCollider>()) box->setEnabled(pressable);
}

}  // namespace

void PonyHoofTreatment::Start() {
  VetActions::Show(hub_.Hand1);
  IdleHint::WaitForTap(hub_.HooveObj, hub_.Hand1);
  if (hub_.HooveObj) VetActions::Scale(*hub_.HooveObj, 1, H::kStep).ease(eng::Ease::OutBounce);
}

void PonyHoofTreatment::SecondPopUpMethod() {
  IdleHint::Stop();
  VetActions::Play(hub_.winParticle);
  SoundManager::Effect(&SoundManager::buttonClick);
  if (hub_.HooveObj) VetActions::DestroyCollider(*hub_.HooveObj);
  eng::Handle<H> hub(&hub_);
  VetActions::ScaleThen(hub_.HooveObj, 0, H::kStep, eng::Ease::InBounce, [this, hub] {
    if (!hub) return;
    VetActions::Show(hub->POPHoove);
    VetActions::Hide(hub->Hand1);
    VetActions::ScaleThen(hub->DotPOp, 1, H::kStep, eng::Ease::OutBounce, [this, hub] {
      if (hub) VetActions::ScaleThen(hub->Hoove1Dots, 1, H::kStep, eng::Ease::OutBounce, [this, hub] {
        if (hub) hintNextDot();
      });
    });
  });
}

void PonyHoofTreatment::Press(std::size_t row) {
  const auto& rows = HoofDotTable::Rows();
  if (row != next_ || row >= rows.size()) return;
  ++next_;
  const HoofDot& d = rows[row];
  const H::Ref& group = dotsOf(hub_, d.group);
  SoundManager::Effect(&SoundManager::buttonClick);
  if (eng::GameObject* dot = childOf(group, d.dot)) {
    setPressable(*dot, false);
    VetActions::Scale(*dot, kPressedPop, 0.2f).ease(eng::Ease::OutBack);
  }
  if (eng::GameObject* next = childOf(group, d.enables)) setPressable(*next, true);
  setHintColour(d.nextColour);
  if (eng::GameObject* mark = childOf(group, d.shows)) mark->setActive(true);
  if (d.finishes) {
    IdleHint::Stop();
    groupDone(d.group);
  } else {
    hintNextDot();
  }
}

void PonyHoofTreatment::hintNextDot() {
  const auto& rows = HoofDotTable::Rows();
  if (next_ >= rows.size()) return;
  const HoofDot& d = rows[next_];
  IdleHint::WaitForTap(eng::Handle<eng::GameObject>(childOf(dotsOf(hub_, d.group), d.dot)));
}

void PonyHoofTreatment::groupDone(int group) {
  const H::Ref& dots = dotsOf(hub_, group);
  H::Ref hoof = group == 0 ? hub_.Hoove1 : group == 1 ? hub_.Hoove2 : hub_.Hoove3;
  eng::Handle<H> hub(&hub_);
  VetActions::ScaleThen(dots, 0, H::kStep, eng::Ease::InBounce, [this, hub, hoof, group] {
    if (!hub) return;
    auto next = [this, hub, group] {
      if (!hub) return;
      hub->startSequence(group == 0 ? Make() : group == 1 ? Make1() : Make2());
    };
    auto* look = hoof ? hoof->getComponent<eng::SpriteRenderer>() : nullptr;
    if (look) eng::Tween::fade(*look, 0, H::kStep).ease(eng::Ease::InBounce).onComplete(next);
    else next();
  });
}

eng::Sequence PonyHoofTreatment::Make() {
  co_await eng::WaitSeconds{H::kStep};
  hub_.Celebrate();
  VetActions::ScaleThen(hub_.Hoove2Dots, 1, H::kStep, eng::Ease::InBounce, [this] {
    setHintColour(5);
    hintNextDot();
  });
}

eng::Sequence PonyHoofTreatment::Make1() {
  co_await eng::WaitSeconds{H::kStep};
  hub_.Celebrate();
  VetActions::ScaleThen(hub_.Hoove3Dots, 1, H::kStep, eng::Ease::InBounce, [this] {
    setHintColour(0);
    hintNextDot();
  });
}

eng::Sequence PonyHoofTreatment::Make2() {
  co_await eng::WaitSeconds{H::kStep};
  hub_.Celebrate();
  VetActions::ScaleThen(hub_.DotPOp, 0, H::kStep, eng::Ease::InBounce, [this] {
    SoundManager::Effect(&SoundManager::ArrowSound);
    VetActions::MoveLocalThen(hub_.Cutter, H::kCutterIn, H::kStep, eng::Ease::OutBounce, [this] {
      VetActions::Show(hub_.MOuse);
      H::MakeDraggable(hub_.Cutter);
      hub_.CheckCount = 1;
      cutterReady_ = true;
      if (!hub_.AllHorseShoe.empty()) IdleHint::WaitForDrag(hub_.Cutter, hub_.AllHorseShoe.front());
    });
  });
}

void PonyHoofTreatment::setHintColour(int colour) {
  if (colour < 0 || static_cast<std::size_t>(colour) >= hub_.AllColorDots.size()) return;
  if (eng::GameObject* hint = childOf(hub_.DotPOp, 1))
    if (auto* look = hint->getComponent<eng::SpriteRenderer>())
      look->sprite = hub_.AllColorDots[static_cast<std::size_t>(colour)];
}

void PonyHoofTreatment::CutterDone() {
  if (!cutterReady_ || cut_) return;
  cut_ = true;
  IdleHint::Stop();
  eng::Log::info("POA");
  H::Freeze(hub_.Cutter);
  hub_.Celebrate();
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.Cutter, H::kCutterOut, H::kStep, eng::kDefaultEase, [hub] {
    if (!hub) return;
    for (const auto& shoe : hub->AllHorseShoe) VetActions::Hide(shoe);
    VetActions::Show(hub->Leg);
    VetActions::Hide(hub->Cutter);
  });
  VetActions::MoveLocalThen(hub_.towel, H::kCutterIn, H::kStep, eng::kDefaultEase, [hub] {
    if (!hub) return;
    VetActions::Show(hub->MOuse);
    VetActions::Play(hub->winParticle);
    H::MakeDraggable(hub->towel);
    IdleHint::WaitForDrag(hub->towel, eng::Handle<eng::GameObject>(VetActions::FirstChild(hub->Leg)));
  });
}

void PonyHoofTreatment::LegDried() {
  IdleHint::Stop();
  VetActions::Hide(hub_.Drops);
  H::Freeze(hub_.towel);
  eng::Handle<H> hub(&hub_);
  VetActions::MoveLocalThen(hub_.towel, H::kMovedOut, H::kStep, eng::Ease::InBounce, [hub] {
    if (!hub) return;
    VetActions::Hide(hub->POPHoove);
    hub->PonyFinish();
    eng::Log::info("Doe");
  });
}

}  // namespace vet
