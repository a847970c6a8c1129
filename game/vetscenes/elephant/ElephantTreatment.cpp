#include "game/vetscenes/elephant/ElephantTreatment.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/RateRequest.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/VetActions.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;

void fadeEach(const ObjectList& objects, float to, float seconds) {
  for (const auto& o : objects)
    if (auto* look = o ? o->getComponent<eng::SpriteRenderer>() : nullptr) eng::Tween::fade(*look, to, seconds);
}

// A finished spot leaves its list and stops taking contacts; true when it was the last one pending (only the
// contact that empties the list finishes the kind, so a stray one in the same physics step cannot do it twice).
bool finishSpot(ObjectList& pending, eng::GameObject& spot, int& counter) {
  const bool wasPending = VetActions::Contains(pending, &spot);
  VetActions::Remove(pending, &spot);
  if (auto* box = spot.getComponent<eng::BoxCollider>()) box->setEnabled(false);
  ++counter;
  return wasPending && pending.empty();
}

}  // namespace

void ElephantTreatment::Start() {
  VetActions::Show(hub_.Hand3);
  VetActions::ScaleThen(hub_.GreenRedBtn, 1, Hub::kMove, eng::Ease::OutBounce, nullptr);
}

void ElephantTreatment::PainDotsPopUp() {
  VetActions::Hide(hub_.Hand3);
  if (hub_.GreenRedBtn) VetActions::DestroyCollider(*hub_.GreenRedBtn);
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::Handle<Hub> self(&hub_);
  VetActions::ScaleThen(hub_.GreenRedBtn, 0, Hub::kMove, eng::Ease::InBounce, [self] {
    if (!self) return;
    VetActions::Show(self->GreenPop);
    VetActions::Play(self->winParticle);
    self->MoveTo(self->MedicBottle, kBottleIn, [](Hub& h) { VetActions::Show(h.Hand4); });
  });
}

void ElephantTreatment::MedicineOut() {
  VetActions::Show(hub_.MedicToolDrag);
  VetActions::PlayClip(hub_.MedicToolDrag, "KnifeAnim");
  VetActions::Hide(hub_.Hand4);
}

void ElephantTreatment::Medicine(eng::GameObject& spot, eng::GameObject& tool, float dt) {
  if (!SpotProgress::Raise(spot, kMedicineRate, kMedicineDone, dt)) return;
  VetActions::PlayClip(&spot, "FadeIdelAnim");
  if (!finishSpot(hub_.elephantBlueliquid, spot, hub_.MedicCount)) return;
  AllToolDrag::RemoveFrom(tool);
  if (hub_.MedicBottle) VetActions::MoveOut(*hub_.MedicBottle);
  VetActions::MoveOut(tool);
  hub_.Celebrate();
  hub_.startSequence(elephantMedicWork());
}

// The sore dots are treated: they fade, the rash shows, and the spray comes.
eng::Sequence ElephantTreatment::elephantMedicWork() {
  co_await eng::WaitSeconds{1};
  fadeEach(hub_.AllObjectOFF, 0, 0.3f);
  co_await eng::WaitSeconds{0.2f};
  VetActions::Hide(hub_.ObjectOFF);
  VetActions::Show(hub_.ObjectOn);
  fadeEach(hub_.AllObjectON, kRashShown, Hub::kMove);
  hub_.MoveTo(hub_.SaprayToolDrag, kSprayIn, [](Hub& h) {
    Hub::MakeDraggable(h.SaprayToolDrag);
    VetActions::Show(h.MOuse);
  });
}

void ElephantTreatment::Spray(eng::GameObject& spot, eng::GameObject& tool, float dt) {
  if (!SpotProgress::Lower(spot, kSprayRate, kSprayDone, dt)) return;
  if (!finishSpot(hub_.elephantBlueRed, spot, hub_.SaprayCount)) return;
  AllToolDrag::RemoveFrom(tool);
  VetActions::Play(hub_.winParticle);
  SpotProgress::StopAllLoops();
  VetActions::MoveOut(tool);
  hub_.startSequence(End());
}

eng::Sequence ElephantTreatment::End() {
  co_await eng::WaitSeconds{0.5f};
  VetActions::Hide(hub_.GreenPop);
  hub_.ShowHappyEnd();
  RateRequest::Ask();
}

}  // namespace vet
