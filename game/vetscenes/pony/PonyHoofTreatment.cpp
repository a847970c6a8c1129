#include "game/vetscenes/pony/PonyHoofTreatment.h"

#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HoofDotTable.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace vet {

using Hub = HorseWorkingScript;

namespace {

constexpr float kPressedPop = 1.15f;  // a pressed dot pops up a little (its size times this) and stays so
constexpr float kPointGrow = 1.35f;   // a dot pressed out of turn makes the one in turn swell twice
constexpr float kPointSeconds = 0.18f;

const Hub::Ref& dotsOf(const Hub& h, int group) {
  return group == 0 ? h.Hoove1Dots : group == 1 ? h.Hoove2Dots : h.Hoove3Dots;
}

eng::GameObject* childOf(const Hub::Ref& parent, int index) {
  if (!parent || index < 0 || static_cast<std::size_t>(index) >= parent->childCount()) return nullptr;
  return parent->child(static_cast<std::size_t>(index));
}

void setPressable(eng::GameObject& dot, bool pressable) {
  if (auto* box = dot.getComponent<eng::BoxCollider>()) box->setEnabled(pressable);
}

}  // namespace

void PonyHoofTreatment::Start() {
  ObjectSteps::Show(hub.Hand1);
  ObjectSteps::Show(hub.HooveObj);
  IdleHint::WaitForTap(hub.HooveObj, hub.Hand1);
  if (hub.HooveObj) ObjectSteps::Scale(*hub.HooveObj, 1, Hub::kStep).ease(eng::Ease::OutBounce);
}

void PonyHoofTreatment::SecondPopUpMethod() {
  IdleHint::Stop();
  ObjectSteps::Play(hub.winParticle);
  SoundManager::Effect(&SoundManager::buttonClick);
  if (hub.HooveObj) ObjectSteps::DestroyCollider(*hub.HooveObj);
  startSequence(openHooves());
}

// The opener shrinks away, the close-up shows, the hint panel and the first hoof's dots pop up.
eng::Sequence PonyHoofTreatment::openHooves() {
  co_await ObjectSteps::ScaleTo(hub.HooveObj, 0, Hub::kStep, eng::Ease::InBounce).finished();
  ObjectSteps::Show(hub.POPHoove);
  ObjectSteps::Hide(hub.Hand1);
  co_await ObjectSteps::ScaleTo(hub.DotPOp, 1, Hub::kStep, eng::Ease::OutBounce).finished();
  co_await ObjectSteps::ScaleTo(hub.Hoove1Dots, 1, Hub::kStep, eng::Ease::OutBounce).finished();
  hintNextDot();
}

void PonyHoofTreatment::Press(std::size_t row) {
  const auto& rows = HoofDotTable::Rows();
  if (row >= rows.size() || row < next_) return;
  if (row > next_) return pointAtNext();
  ++next_;
  const HoofDot& d = rows[row];
  const Hub::Ref& group = dotsOf(hub, d.group);
  SoundManager::Effect(&SoundManager::buttonClick);
  if (eng::GameObject* dot = childOf(group, d.dot)) {
    setPressable(*dot, false);
    ObjectSteps::Scale(*dot, dot->localScale().x * kPressedPop, 0.2f).ease(eng::Ease::OutBack);
  }
  if (eng::GameObject* next = childOf(group, d.enables)) setPressable(*next, true);
  setHintColour(d.nextColour);
  if (eng::GameObject* mark = childOf(group, d.shows)) mark->setActive(true);
  if (d.finishes) {
    IdleHint::Stop();
    startSequence(groupDone(d.group));
  } else {
    hintNextDot();
  }
}

// The open hoof's dots still to press all take presses, so one pressed out of turn can answer (pointAtNext).
void PonyHoofTreatment::hintNextDot() {
  const auto& rows = HoofDotTable::Rows();
  if (next_ >= rows.size()) return;
  const HoofDot& d = rows[next_];
  for (std::size_t r = next_; r < rows.size() && rows[r].group == d.group; ++r)
    if (eng::GameObject* dot = childOf(dotsOf(hub, d.group), rows[r].dot)) setPressable(*dot, true);
  IdleHint::WaitForTap(eng::Handle<eng::GameObject>(childOf(dotsOf(hub, d.group), d.dot)));
}

void PonyHoofTreatment::pointAtNext() {
  const auto& rows = HoofDotTable::Rows();
  if (next_ >= rows.size() || pointing_.active()) return;
  eng::GameObject* dot = childOf(dotsOf(hub, rows[next_].group), rows[next_].dot);
  if (!dot) return;
  SoundManager::Effect(&SoundManager::ArrowSound);
  pointing_ = eng::Tween::scale(*dot, dot->localScale() * kPointGrow, kPointSeconds)
                  .ease(eng::Ease::OutSine)
                  .loops(4, eng::LoopType::Yoyo);
  eng::Log::info("Hoof dot out of turn: the next dot swells");
}

// A hoof's dots are done: they pop away, the hoof's sore look fades, and the next hoof (or the cutter) comes.
eng::Sequence PonyHoofTreatment::groupDone(int group) {
  Hub::Ref hoof = group == 0 ? hub.Hoove1 : group == 1 ? hub.Hoove2 : hub.Hoove3;
  co_await ObjectSteps::ScaleTo(dotsOf(hub, group), 0, Hub::kStep, eng::Ease::InBounce).finished();
  if (auto* look = hoof ? hoof->getComponent<eng::SpriteRenderer>() : nullptr)
    co_await eng::Tween::fade(*look, 0, Hub::kStep).ease(eng::Ease::InBounce).finished();
  startSequence(group == 0 ? Make() : group == 1 ? Make1() : Make2());
}

// The number is an index into AllColorDots: 5 for the second hoof's first dot, 0 for the third's.
eng::Sequence PonyHoofTreatment::Make() { return nextHoof(hub.Hoove2Dots, 5); }
eng::Sequence PonyHoofTreatment::Make1() { return nextHoof(hub.Hoove3Dots, 0); }

// A hoof is done: after a pause and the sparkles, the next hoof's dots pop up and the hint asks for the colour
// of its first dot.
eng::Sequence PonyHoofTreatment::nextHoof(Hub::Ref dots, int colour) {
  co_await eng::WaitSeconds{Hub::kStep};
  hub.Celebrate();
  co_await ObjectSteps::ScaleTo(dots, 1, Hub::kStep, eng::Ease::InBounce).finished();
  setHintColour(colour);
  hintNextDot();
}

eng::Sequence PonyHoofTreatment::Make2() {
  co_await eng::WaitSeconds{Hub::kStep};
  hub.Celebrate();
  co_await ObjectSteps::ScaleTo(hub.DotPOp, 0, Hub::kStep, eng::Ease::InBounce).finished();
  SoundManager::Effect(&SoundManager::ArrowSound);
  co_await ObjectSteps::MoveLocalTo(hub.Cutter, Hub::kCutterIn, Hub::kStep, eng::Ease::OutBounce).finished();
  ObjectSteps::Show(hub.MOuse);
  Hub::MakeDraggable(hub.Cutter);
  hub.CheckCount = 1;
  cutterReady_ = true;
  if (!hub.AllHorseShoe.empty()) IdleHint::WaitForDrag(hub.Cutter, hub.AllHorseShoe.front());
}

void PonyHoofTreatment::setHintColour(int colour) {
  // An index outside AllColorDots leaves the hint's present sprite in place.
  if (colour < 0 || static_cast<std::size_t>(colour) >= hub.AllColorDots.size()) return;
  if (eng::GameObject* hint = childOf(hub.DotPOp, 1))
    if (auto* look = hint->getComponent<eng::SpriteRenderer>())
      look->sprite = hub.AllColorDots[static_cast<std::size_t>(colour)];
}

void PonyHoofTreatment::CutterDone() {
  if (!cutterReady_ || cut_) return;
  cut_ = true;
  IdleHint::Stop();
  eng::Log::info("POA");
  Hub::Freeze(hub.Cutter);
  hub.Celebrate();
  startSequence(cutterForTowel());
}

// The cutter leaves and the towel comes in at once; the shoe is gone when the cutter is out.
eng::Sequence PonyHoofTreatment::cutterForTowel() {
  eng::TweenRef cutterOut = ObjectSteps::MoveLocalTo(hub.Cutter, Hub::kCutterOut, Hub::kStep, eng::kDefaultEase);
  eng::TweenRef towelIn = ObjectSteps::MoveLocalTo(hub.towel, Hub::kCutterIn, Hub::kStep, eng::kDefaultEase);
  co_await cutterOut.finished();
  for (const auto& shoe : hub.AllHorseShoe) ObjectSteps::Hide(shoe);
  ObjectSteps::Show(hub.Leg);
  ObjectSteps::Hide(hub.Cutter);
  co_await towelIn.finished();
  ObjectSteps::Show(hub.MOuse);
  ObjectSteps::Play(hub.winParticle);
  Hub::MakeDraggable(hub.towel);
  IdleHint::WaitForDrag(hub.towel, eng::Handle<eng::GameObject>(ObjectSteps::FirstChild(hub.Leg)));
}

void PonyHoofTreatment::LegDried() {
  IdleHint::Stop();
  ObjectSteps::Hide(hub.Drops);
  Hub::Freeze(hub.towel);
  startSequence(towelOut());
}

eng::Sequence PonyHoofTreatment::towelOut() {
  co_await ObjectSteps::MoveLocalTo(hub.towel, Hub::kMovedOut, Hub::kStep, eng::Ease::InBounce).finished();
  ObjectSteps::Hide(hub.POPHoove);
  hub.ShowHappyPony();
  eng::Log::info("Doe");
}

}  // namespace vet
