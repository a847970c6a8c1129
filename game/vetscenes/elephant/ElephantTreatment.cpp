/*
 * Runs the treatment as two rounds of the same pattern: a tool is dragged over a list of spots,
 * each contact shifts a spot's opacity, and the contact that empties the list ends the round.
 * Medicine works through the sore dots and starts the sequence that swaps them for the rash; Spray
 * works through the rash and starts the ending. The hub holds the lists, counters and tools, while
 * the sequences time the steps between rounds.
 */
#include "game/vetscenes/elephant/ElephantTreatment.h"

#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/SpotProgress.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;

void fadeEach(const ObjectList& objects, float to, float seconds) {
  // Empty entries and objects without a sprite are skipped. The fades are only started here, so a
  // caller that needs them finished has to wait by itself.
  for (const auto& o : objects)
    if (auto* look = o ? o->getComponent<eng::SpriteRenderer>() : nullptr) eng::Tween::fade(*look, to, seconds);
}

// A finished spot leaves its list and stops taking contacts; true when it was the last one pending (only the
// contact that empties the list finishes the kind, so a stray one in the same physics step cannot do it twice).
bool finishSpot(ObjectList& pending, eng::GameObject& spot, int& counter) {
  // Read before the removal, because afterwards the spot is absent either way. With one spot left,
  // its finishing contact finds it and empties the list, giving true; a repeat finds nothing and
  // gives false.
  const bool wasPending = ObjectSteps::Contains(pending, &spot);
  ObjectSteps::Remove(pending, &spot);
  if (auto* box = spot.getComponent<eng::BoxCollider>()) box->setEnabled(false);
  // Repeats are counted too, so the end of a round rests on the emptied list and not on this
  // number.
  ++counter;
  return wasPending && pending.empty();
}

}  // namespace

void ElephantTreatment::Start() {
  ObjectSteps::Show(hub.Hand3);
  ObjectSteps::ScaleTo(hub.GreenRedBtn, 1, Hub::kMove, eng::Ease::OutBounce);
  IdleHint::WaitForTap(hub.GreenRedBtn, hub.Hand3);
}

void ElephantTreatment::PainDotsPopUp() {
  ObjectSteps::Hide(hub.Hand3);
  IdleHint::Stop();
  // Stops further presses while the button shrinks, which would start bottleIn twice.
  if (hub.GreenRedBtn) ObjectSteps::DestroyCollider(*hub.GreenRedBtn);
  SoundManager::Effect(&SoundManager::buttonClick);
  startSequence(bottleIn());
}

// The button pops away, the close-up opens and the medicine bottle comes to be tapped.
eng::Sequence ElephantTreatment::bottleIn() {
  co_await ObjectSteps::ScaleTo(hub.GreenRedBtn, 0, Hub::kMove, eng::Ease::InBounce).finished();
  ObjectSteps::Show(hub.GreenPop);
  ObjectSteps::Play(hub.winParticle);
  co_await Hub::MoveTo(hub.MedicBottle, kBottleIn).finished();
  ObjectSteps::Show(hub.Hand4);
  // The tap is expected on the bottle's first child, not on the bottle object that slides in.
  IdleHint::WaitForTap(ObjectSteps::FirstChild(hub.MedicBottle), hub.Hand4);
}

void ElephantTreatment::MedicineOut() {
  ObjectSteps::Show(hub.MedicToolDrag);
  ObjectSteps::PlayClip(hub.MedicToolDrag, "KnifeAnim");
  ObjectSteps::Hide(hub.Hand4);
  waitForSpot(hub.MedicToolDrag, hub.elephantBlueliquid);
}

void ElephantTreatment::waitForSpot(const eng::Handle<eng::GameObject>& tool, const ObjectList& pending) {
  if (pending.empty()) IdleHint::Stop();
  else IdleHint::WaitForDrag(tool, pending.front());
}

void ElephantTreatment::Medicine(eng::GameObject& spot, eng::GameObject& tool, float dt) {
  if (!SpotProgress::Raise(spot, kMedicineRate, kMedicineDone, dt)) return;
  ObjectSteps::PlayClip(&spot, "FadeIdelAnim");
  const bool last = finishSpot(hub.elephantBlueliquid, spot, hub.MedicCount);
  // Runs before the check for the last spot, so an emptied list also stops the hint.
  waitForSpot(hub.MedicToolDrag, hub.elephantBlueliquid);
  if (!last) return;
  AllToolDrag::RemoveFrom(tool);
  if (hub.MedicBottle) ObjectSteps::MoveOut(*hub.MedicBottle);
  ObjectSteps::MoveOut(tool);
  hub.Celebrate();
  startSequence(elephantMedicWork());
}

// The sore dots are treated: they fade, the rash shows, and the spray comes.
eng::Sequence ElephantTreatment::elephantMedicWork() {
  co_await eng::WaitSeconds{1};
  fadeEach(hub.AllObjectOFF, 0, 0.3f);
  co_await eng::WaitSeconds{0.2f};
  ObjectSteps::Hide(hub.ObjectOFF);
  ObjectSteps::Show(hub.ObjectOn);
  // The rash starts at 0.4, from which Spray counts down. At a step of 0.02 s a contact takes off
  // 9 * 0.02 = 0.18, so a spot goes 0.4, 0.22, 0.04 and is done at the second contact, below 0.1.
  fadeEach(hub.AllObjectON, kRashShown, Hub::kMove);
  co_await Hub::MoveTo(hub.SaprayToolDrag, kSprayIn).finished();
  Hub::MakeDraggable(hub.SaprayToolDrag);
  ObjectSteps::Show(hub.MOuse);
  waitForSpot(hub.SaprayToolDrag, hub.elephantBlueRed);
}

void ElephantTreatment::Spray(eng::GameObject& spot, eng::GameObject& tool, float dt) {
  if (!SpotProgress::Lower(spot, kSprayRate, kSprayDone, dt)) return;
  const bool last = finishSpot(hub.elephantBlueRed, spot, hub.SaprayCount);
  waitForSpot(hub.SaprayToolDrag, hub.elephantBlueRed);
  if (!last) return;
  AllToolDrag::RemoveFrom(tool);
  ObjectSteps::Play(hub.winParticle);
  SpotProgress::StopAllLoops();
  ObjectSteps::MoveOut(tool);
  startSequence(End());
}

eng::Sequence ElephantTreatment::End() {
  co_await eng::WaitSeconds{0.5f};
  ObjectSteps::Hide(hub.GreenPop);
  hub.ShowHappyEnd();
}

}  // namespace vet
