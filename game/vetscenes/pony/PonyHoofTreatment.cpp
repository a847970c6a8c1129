/*
 * Drives the hoof close-up as a chain of tweens and coroutines, with next_ as the one cursor
 * through the rows of HoofDotTable. Press advances the cursor; a row marked as finishing leads
 * through groupDone to Make, Make1 or Make2, which bring the next hoof's dots or, after the third,
 * the cutter. From there the contact rows of the cutter and the towel call CutterDone and
 * LegDried. Many steps run later from tween callbacks, so the flags and the cursor, not the
 * animations, decide which input counts.
 */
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

// Groups count from 0; a value other than 0 or 1 gives the third hoof.
const H::Ref& dotsOf(const H& h, int group) {
  return group == 0 ? h.Hoove1Dots : group == 1 ? h.Hoove2Dots : h.Hoove3Dots;
}

// Gives nullptr for a missing parent or an index outside its children, so a table row can leave
// out the dot to enable or the mark to show and Press skips that part.
eng::GameObject* childOf(const H::Ref& parent, int index) {
  if (!parent || index < 0 || static_cast<std::size_t>(index) >= parent->childCount()) return nullptr;
  return parent->child(static_cast<std::size_t>(index));
}

void setPressable(eng::GameObject& dot, bool pressable) {
  if (auto* box = dot.getComponent<eng::BoxCollider>()) box->setEnabled(pressable);
}

}  // namespace

void PonyHoofTreatment::Start() {
  VetActions::Show(hub.Hand1);
  IdleHint::WaitForTap(hub.HooveObj, hub.Hand1);
  if (hub.HooveObj) VetActions::Scale(*hub.HooveObj, 1, H::kStep).ease(eng::Ease::OutBounce);
}

void PonyHoofTreatment::SecondPopUpMethod() {
  IdleHint::Stop();
  VetActions::Play(hub.winParticle);
  SoundManager::Effect(&SoundManager::buttonClick);
  // The collider goes before the shrink begins, so the opener cannot be pressed again on its way
  // out and start the chain twice.
  if (hub.HooveObj) VetActions::DestroyCollider(*hub.HooveObj);
  eng::Handle<H> h(&hub);
  // Each stage waits for the one before: opener gone, panel grown, first dots grown, then the
  // hint. The hub may be gone when a callback runs, so h is tested before the hub or this stage is
  // touched.
  VetActions::ScaleThen(hub.HooveObj, 0, H::kStep, eng::Ease::InBounce, [this, h] {
    if (!h) return;
    VetActions::Show(h->POPHoove);
    VetActions::Hide(h->Hand1);
    VetActions::ScaleThen(h->DotPOp, 1, H::kStep, eng::Ease::OutBounce, [this, h] {
      if (h) VetActions::ScaleThen(h->Hoove1Dots, 1, H::kStep, eng::Ease::OutBounce, [this, h] {
        if (h) hintNextDot();
      });
    });
  });
}

void PonyHoofTreatment::Press(std::size_t row) {
  const auto& rows = HoofDotTable::Rows();
  // With next_ at 3, row 2 (pressed again) and row 4 (too early) both stop here. The size test
  // keeps rows[row] in range once the table is used up.
  if (row != next_ || row >= rows.size()) return;
  ++next_;
  const HoofDot& d = rows[row];
  const H::Ref& group = dotsOf(hub, d.group);
  SoundManager::Effect(&SoundManager::buttonClick);
  if (eng::GameObject* dot = childOf(group, d.dot)) {
    setPressable(*dot, false);
    VetActions::Scale(*dot, kPressedPop, 0.2f).ease(eng::Ease::OutBack);
  }
  // The dot to enable is looked up in the same hoof as the pressed one; the next hoof's dots are
  // brought in by groupDone.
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

// Reads next_, so Press must advance it before calling; after the last row there is nothing to
// hint.
void PonyHoofTreatment::hintNextDot() {
  const auto& rows = HoofDotTable::Rows();
  if (next_ >= rows.size()) return;
  const HoofDot& d = rows[next_];
  IdleHint::WaitForTap(eng::Handle<eng::GameObject>(childOf(dotsOf(hub, d.group), d.dot)));
}

// Heals one hoof in order: its dots shrink, its sore look fades, then the follow-up sequence
// starts on the hub. For group 1 that means Hoove2Dots, Hoove2 and Make1.
void PonyHoofTreatment::groupDone(int group) {
  const H::Ref& dots = dotsOf(hub, group);
  H::Ref hoof = group == 0 ? hub.Hoove1 : group == 1 ? hub.Hoove2 : hub.Hoove3;
  eng::Handle<H> h(&hub);
  VetActions::ScaleThen(dots, 0, H::kStep, eng::Ease::InBounce, [this, h, hoof, group] {
    if (!h) return;
    auto next = [this, h, group] {
      if (!h) return;
      h->startSequence(group == 0 ? Make() : group == 1 ? Make1() : Make2());
    };
    auto* look = hoof ? hoof->getComponent<eng::SpriteRenderer>() : nullptr;
    // The fade's completion carries the chain on; a hoof without a sprite has no fade to wait for,
    // so the next step runs at once instead of stalling.
    if (look) eng::Tween::fade(*look, 0, H::kStep).ease(eng::Ease::InBounce).onComplete(next);
    else next();
  });
}

// The number is an index into AllColorDots: 5 for the second hoof's first dot, 0 for the third's.
eng::Sequence PonyHoofTreatment::Make() { return nextHoof(hub.Hoove2Dots, 5); }
eng::Sequence PonyHoofTreatment::Make1() { return nextHoof(hub.Hoove3Dots, 0); }

// A hoof is done: after a pause and the sparkles, the next hoof's dots pop up and the hint asks for the colour
// of its first dot.
eng::Sequence PonyHoofTreatment::nextHoof(H::Ref dots, int colour) {
  co_await eng::WaitSeconds{H::kStep};
  hub.Celebrate();
  VetActions::ScaleThen(dots, 1, H::kStep, eng::Ease::InBounce, [this, colour] {
    setHintColour(colour);
    hintNextDot();
  });
}

// After the third hoof the dot panel closes and the cutter slides in. It becomes draggable only on
// arrival, and cutterReady_ is set at the same moment, so CutterDone ignores an earlier report.
eng::Sequence PonyHoofTreatment::Make2() {
  co_await eng::WaitSeconds{H::kStep};
  hub.Celebrate();
  VetActions::ScaleThen(hub.DotPOp, 0, H::kStep, eng::Ease::InBounce, [this] {
    SoundManager::Effect(&SoundManager::ArrowSound);
    VetActions::MoveLocalThen(hub.Cutter, H::kCutterIn, H::kStep, eng::Ease::OutBounce, [this] {
      VetActions::Show(hub.MOuse);
      H::MakeDraggable(hub.Cutter);
      hub.CheckCount = 1;
      cutterReady_ = true;
      if (!hub.AllHorseShoe.empty()) IdleHint::WaitForDrag(hub.Cutter, hub.AllHorseShoe.front());
    });
  });
}

void PonyHoofTreatment::setHintColour(int colour) {
  // An index outside AllColorDots leaves the hint's present sprite in place.
  if (colour < 0 || static_cast<std::size_t>(colour) >= hub.AllColorDots.size()) return;
  if (eng::GameObject* hint = childOf(hub.DotPOp, 1))
    if (auto* look = hint->getComponent<eng::SpriteRenderer>())
      look->sprite = hub.AllColorDots[static_cast<std::size_t>(colour)];
}

void PonyHoofTreatment::CutterDone() {
  // The shoe's contact reports every physics step, so cut_ lets only the first finishing report
  // through.
  if (!cutterReady_ || cut_) return;
  cut_ = true;
  IdleHint::Stop();
  eng::Log::info("POA");
  H::Freeze(hub.Cutter);
  hub.Celebrate();
  eng::Handle<H> h(&hub);
  // The cutter's exit and the towel's entry start together. The shoes are swapped for the leg when
  // the cutter is out, and the towel can be dragged once it has arrived.
  VetActions::MoveLocalThen(hub.Cutter, H::kCutterOut, H::kStep, eng::kDefaultEase, [h] {
    if (!h) return;
    for (const auto& shoe : h->AllHorseShoe) VetActions::Hide(shoe);
    VetActions::Show(h->Leg);
    VetActions::Hide(h->Cutter);
  });
  VetActions::MoveLocalThen(hub.towel, H::kCutterIn, H::kStep, eng::kDefaultEase, [h] {
    if (!h) return;
    VetActions::Show(h->MOuse);
    VetActions::Play(h->winParticle);
    H::MakeDraggable(h->towel);
    IdleHint::WaitForDrag(h->towel, eng::Handle<eng::GameObject>(VetActions::FirstChild(h->Leg)));
  });
}

// Keeps no flag of its own against a second call; the towel's contact row tests
// AllToolDrag::InStep before calling.
void PonyHoofTreatment::LegDried() {
  IdleHint::Stop();
  VetActions::Hide(hub.Drops);
  H::Freeze(hub.towel);
  eng::Handle<H> h(&hub);
  VetActions::MoveLocalThen(hub.towel, H::kMovedOut, H::kStep, eng::Ease::InBounce, [h] {
    if (!h) return;
    VetActions::Hide(h->POPHoove);
    h->PonyFinish();
    eng::Log::info("Doe");
  });
}

}  // namespace vet
