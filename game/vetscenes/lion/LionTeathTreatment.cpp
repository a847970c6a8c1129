// Sections: open the mouth; the decay is off: the replacement teeth; both sockets are filled: the medicine; the new
//   teeth have their medicine: the laser; the new teeth are white: the brushing; ten teeth are brushed: the end;
//   helpers.
#include "game/vetscenes/lion/LionTeathTreatment.h"

#include <algorithm>
#include <utility>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/SawalloCollision.h"

namespace vet {

namespace {
constexpr const char* kBody = "LionBody";  // hops with the happy face at the end
}  // namespace

ENG_COMPONENT(LionTeathTreatment) {
  using Teeth = LionTeathTreatment;
  t.field("TeethBtn", &Teeth::TeethBtn);
  t.field("TeethPOpUp", &Teeth::TeethPOpUp);
  t.field("DecayTool", &Teeth::DecayTool);
  t.field("CavityCount", &Teeth::CavityCount);
  t.field("PlasticPanelCome", &Teeth::PlasticPanelCome);
  t.field("AllPlasticOBj", &Teeth::AllPlasticOBj);
  t.field("Tooth1", &Teeth::Tooth1);
  t.field("Tooth2", &Teeth::Tooth2);
  t.field("plasticCount", &Teeth::plasticCount);
  t.field("LiquidBottle", &Teeth::LiquidBottle);
  t.field("TeethToolDrag", &Teeth::TeethToolDrag);
  t.field("BlueTooth1", &Teeth::BlueTooth1);
  t.field("BlueTooth2", &Teeth::BlueTooth2);
  t.field("BlueCount", &Teeth::BlueCount);
  t.field("WhiteTeethToolDrag", &Teeth::WhiteTeethToolDrag);
  t.field("WhiteTooth1", &Teeth::WhiteTooth1);
  t.field("WhiteTooth2", &Teeth::WhiteTooth2);
  t.field("WhiteCount", &Teeth::WhiteCount);
  t.field("TeethBrushToolDrag", &Teeth::TeethBrushToolDrag);
  t.field("Baloon", &Teeth::Baloon);
  t.field("TeethBrushCount", &Teeth::TeethBrushCount);
  t.field("Teeth1", &Teeth::Teeth1);
  t.field("Teeth2", &Teeth::Teeth2);
  t.field("HappyMouth", &Teeth::HappyMouth);
  t.field("SadMouth", &Teeth::SadMouth);
  t.field("ActualTooth1", &Teeth::ActualTooth1);
  t.field("ActualTooth2", &Teeth::ActualTooth2);
  t.field("AllToth", &Teeth::AllToth);
  t.field("NextBtn", &Teeth::NextBtn);
  t.field("Arrow1", &Teeth::Arrow1);
  t.field("Hand1", &Teeth::Hand1);
  t.field("Hand2", &Teeth::Hand2);
  t.field("Mouse", &Teeth::Mouse);
  t.field("TaskComplete", &Teeth::TaskComplete);
  t.field("winParticle", &Teeth::winParticle);
  t.field("CavityTooth", &Teeth::CavityTooth);
  t.field("BlueTooth", &Teeth::BlueTooth);
  t.field("WhiteTooth", &Teeth::WhiteTooth);
  t.field("LAser", &Teeth::LAser);
  t.op("TeethPopsMethod", &Teeth::TeethPopsMethod);
  t.op("BackToScene", &Teeth::BackToScene);
}

namespace {

using Teeth = LionTeathTreatment;

// The tools rest far enough in that they are drawn whole on a 4:3 screen too.
const eng::Vec3 kDecayToolRest{5.4f, -3.8f, 0};
const eng::Vec3 kPanelIn{5.25f, -0.41f, 0}, kPanelAway{25.79f, -3.8f, 0};
const eng::Vec3 kBottleIn{-13.78f, -1.99f, 0};  // in the bottle's shelf frame
const eng::Vec3 kAway{25.78f, -1.99f, 0};        // where the bottle and the laser go once their step is done
const eng::Vec3 kToolRest{5.2f, -1.99f, 0};      // the laser's and the brush's resting place
const eng::Vec3 kFinalTooth{-1.41f, -0.98f, 0};
// Each replacement tooth that fits, and the tag of its socket.
constexpr std::pair<const char*, const char*> kFits[] = {{"Tooth1Drag", "Plastic"}, {"Tooth2Drag", "PlastiK"}};

}  // namespace

void LionTeathTreatment::onStart() {
  publish();
  const char* type = "LionTeathTreatment";
  ObjectSteps::RequireName(*this, type, "DecayTool", DecayTool, "DecayTool");
  ObjectSteps::RequireName(*this, type, "TeethToolDrag", TeethToolDrag, "MedicToolDrag");
  ObjectSteps::RequireName(*this, type, "WhiteTeethToolDrag", WhiteTeethToolDrag, "LaserMachineDrag");
  ObjectSteps::RequireName(*this, type, "TeethBrushToolDrag", TeethBrushToolDrag, "ToothBrushDrag");
  ObjectSteps::Show(Hand1);
  if (!TeethBtn) {
    ObjectSteps::ReportMissing(*this, "LionTeathTreatment", "TeethBtn");
    TeethPopsMethod();
    return;
  }
  IdleHint::WaitForTap(TeethBtn, Hand1);
}

// ---- open the mouth

void LionTeathTreatment::TeethPopsMethod() {
  if (TeethBtn) ObjectSteps::DestroyCollider(*TeethBtn);
  ObjectSteps::Hide(Hand1);
  IdleHint::Stop();
  SoundManager::Effect(&SoundManager::buttonClick);
  startSequence(openMouth());
}

// The button pops away, the mouth opens and the polisher comes in.
eng::Sequence LionTeathTreatment::openMouth() {
  co_await ObjectSteps::ScaleTo(TeethBtn, 0, 0.5f, eng::Ease::InBounce).finished();
  ObjectSteps::Show(TeethPOpUp);
  SoundManager::Effect(&SoundManager::ArrowSound);
  bringIn(DecayTool, "DecayTool", kDecayToolRest, &Teeth::decayToolArrived, &Teeth::DecayDone);
}

eng::Sequence LionTeathTreatment::handOver(Ref leaving, eng::Vec3 away, Ref tool, const char* field, eng::Vec3 rest,
                                           void (Teeth::*arrived)(), void (Teeth::*skip)()) {
  co_await ObjectSteps::MoveLocalTo(leaving, away, 0.5f, eng::Ease::OutBounce).finished();
  bringIn(tool, field, rest, arrived, skip);
}

// The tool becomes draggable only on arrival; otherwise the child could grab it while the entry
// tween is still moving it.
void LionTeathTreatment::decayToolArrived() {
  if (DecayTool) AllToolDrag::AddTo(*DecayTool);
  HintNextSpot(DecayTool, CavityTooth);
}

// ---- the decay is off: the replacement teeth

void LionTeathTreatment::DecayDone() {
  IdleHint::Stop();
  takeAway(DecayTool);
  SoundManager::Effect(&SoundManager::winSound);
  ObjectSteps::Play(winParticle);
  ObjectSteps::Hide(Arrow1);
  startSequence(PlasticWork());
}

eng::Sequence LionTeathTreatment::PlasticWork() {
  co_await eng::WaitSeconds{0.5f};
  // Without the panel its arrival finds no teeth on it and counts both sockets as filled.
  bringIn(PlasticPanelCome, "PlasticPanelCome", kPanelIn, &Teeth::panelArrived, nullptr);
}

void LionTeathTreatment::panelArrived() {
  for (const auto& tooth : AllPlasticOBj)
    if (tooth) AllToolDrag::AddTo(*tooth);
  ObjectSteps::Show(Tooth1);
  ObjectSteps::Show(Tooth2);
  ObjectSteps::Show(Arrow1);
  // A socket the scene lacks, or whose tooth is not on the panel, can never be filled: it counts as filled.
  const auto sockets = eng::system<eng::SceneManager>().findComponents<SawalloCollision>(true);
  for (const auto& fit : kFits) {
    // Named copies: lambdas cannot capture structured bindings on every compiler the project builds with.
    const auto& tooth = fit.first;
    const auto& tag = fit.second;
    bool onPanel = std::any_of(AllPlasticOBj.begin(), AllPlasticOBj.end(), [&](const Ref& t) { return t && t->name() == tooth; });
    bool socket = std::any_of(sockets.begin(), sockets.end(), [&](const SawalloCollision* s) { return s->gameObject().compareTag(tag); });
    if (onPanel && socket) continue;
    ObjectSteps::ReportMissing(*this, "LionTeathTreatment", onPanel ? tag : tooth);
    ++plasticCount;
  }
  if (plasticCount >= kSockets) SocketsFilled();
  else HintNextSocket();
}

// ---- both sockets are filled: the medicine

void LionTeathTreatment::SocketsFilled() {
  IdleHint::Stop();
  // The teeth left on the panel go with it; none can be dropped back into the mouth afterwards.
  for (const auto& tooth : AllPlasticOBj)
    if (tooth) AllToolDrag::RemoveFrom(*tooth);
  startSequence(handOver(PlasticPanelCome, kPanelAway, LiquidBottle, "LiquidBottle", kBottleIn, &Teeth::bottleArrived,
                         &Teeth::MedicinePoured));
}

void LionTeathTreatment::bottleArrived() {
  ObjectSteps::Show(Hand2);
  ObjectSteps::Show(BlueTooth1);
  ObjectSteps::Show(BlueTooth2);
  celebrate();
  ObjectSteps::Hide(Arrow1);
  IdleHint::WaitForTap(ObjectSteps::FirstChild(LiquidBottle), Hand2);
}

void LionTeathTreatment::MedicinePoured() {
  if (!TeethToolDrag) {
    ObjectSteps::ReportMissing(*this, "LionTeathTreatment", "TeethToolDrag");
    MedicineDone();
    return;
  }
  ObjectSteps::Show(TeethToolDrag);
  ObjectSteps::PlayClip(TeethToolDrag, "KnifeAnim");
  ObjectSteps::Hide(Hand2);
  HintNextSpot(TeethToolDrag, BlueTooth);
}

// ---- the new teeth have their medicine: the laser

void LionTeathTreatment::MedicineDone() {
  IdleHint::Stop();
  takeAway(TeethToolDrag);
  ObjectSteps::Hide(Arrow1);
  startSequence(handOver(LiquidBottle, kAway, WhiteTeethToolDrag, "WhiteTeethToolDrag", kToolRest, &Teeth::laserArrived,
                         &Teeth::WhiteningDone));
}

void LionTeathTreatment::laserArrived() {
  if (WhiteTeethToolDrag) AllToolDrag::AddTo(*WhiteTeethToolDrag);
  ObjectSteps::Show(WhiteTooth1);
  ObjectSteps::Show(WhiteTooth2);
  ObjectSteps::Hide(Arrow1);
  celebrate();
  HintNextSpot(WhiteTeethToolDrag, WhiteTooth);
}

// ---- the new teeth are white: the brushing

void LionTeathTreatment::WhiteningDone() {
  IdleHint::Stop();
  takeAway(WhiteTeethToolDrag);
  // The laser leaves while held: its release, which would switch the beam off, never comes.
  ObjectSteps::SetBeamShown(LAser, false);
  ObjectSteps::Hide(Arrow1);
  ObjectSteps::Play(winParticle);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
  SoundManager::Effect(&SoundManager::winSound);
  startSequence(handOver(WhiteTeethToolDrag, kAway, TeethBrushToolDrag, "TeethBrushToolDrag", kToolRest, &Teeth::brushArrived,
                         &Teeth::BrushingDone));
}

void LionTeathTreatment::brushArrived() {
  if (TeethBrushToolDrag) AllToolDrag::AddTo(*TeethBrushToolDrag);
  for (const auto& foam : Baloon) ObjectSteps::Show(foam);
  ObjectSteps::Show(Mouse);
  HintNextFoam();
}

// ---- ten teeth are brushed: the end

void LionTeathTreatment::BrushingDone() {
  IdleHint::Stop();
  takeAway(TeethBrushToolDrag);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  startSequence(brushAway());
}

// The end begins half a second after the brush leaves (the laser, long gone, is sent away once more as the
// pause's clock).
eng::Sequence LionTeathTreatment::brushAway() {
  co_await ObjectSteps::MoveLocalTo(WhiteTeethToolDrag, kAway, 0.5f, eng::Ease::OutBounce).finished();
  ObjectSteps::Hide(Mouse);
  startSequence(wait());
}

eng::Sequence LionTeathTreatment::wait() {
  co_await eng::WaitSeconds{0.5f};
  if (auto* look = ActualTooth1 ? ActualTooth1->getComponent<eng::SpriteRenderer>() : nullptr) look->sprite = Teeth1;
  if (ActualTooth1) ActualTooth1->setLocalPosition(kFinalTooth);
  if (auto* look = ActualTooth2 ? ActualTooth2->getComponent<eng::SpriteRenderer>() : nullptr) look->sprite = Teeth2;
  for (const auto& foam : Baloon)
    if (auto* look = foam ? foam->getComponent<eng::SpriteRenderer>() : nullptr) eng::Tween::fade(*look, 0, 0.5f);
  ObjectSteps::Hide(AllToth);
  celebrate();
  startSequence(wait1());
}

eng::Sequence LionTeathTreatment::wait1() {
  co_await eng::WaitSeconds{0.5f};
  ObjectSteps::Hide(TeethPOpUp);
  ObjectSteps::Show(HappyMouth);
  ObjectSteps::Hide(SadMouth);
  ActivityEnd::Celebrate(*this, TaskComplete, {ActivityEnd::Find(kBody), HappyMouth}, NextBtn);
}

void LionTeathTreatment::BackToScene() { ActivityEnd::Finish(*this); }

// ---- helpers

void LionTeathTreatment::HintNextSpot(const Ref& tool, const ObjectList& pending) {
  // Finished spots are removed from their list, so the front is one still to do. An empty list
  // sets no new hint and leaves the current one alone; ending the hint is up to the step
  // operation.
  if (!pending.empty()) IdleHint::WaitForDrag(tool, pending.front());
}

void LionTeathTreatment::HintNextSocket() {
  for (const auto& tooth : AllPlasticOBj) {
    // A destroyed tooth is still in the list and its handle may still be valid this frame. Right
    // after "Tooth1Drag" is fitted, this check passes over it and the hint goes to "Tooth2Drag".
    if (!tooth || tooth->destroyPending()) continue;  // a fitted tooth goes at the end of the frame
    if (tooth->name() == "Tooth1Drag") return IdleHint::WaitForDrag(tooth, Tooth1);
    if (tooth->name() == "Tooth2Drag") return IdleHint::WaitForDrag(tooth, Tooth2);
  }
}

void LionTeathTreatment::HintNextFoam() {
  for (const auto& foam : Baloon) {
    auto* box = foam ? foam->getComponent<eng::BoxCollider>() : nullptr;
    // A brushed tooth has its collider switched off, so the first enabled one is the next to
    // brush. If the first three are done, the hint points at the fourth.
    if (box && box->enabled()) return IdleHint::WaitForDrag(TeethBrushToolDrag, foam);
  }
}

void LionTeathTreatment::bringIn(const Ref& tool, const char* field, eng::Vec3 rest, void (Teeth::*arrived)(),
                                 void (Teeth::*skip)()) {
  if (!tool) {
    ObjectSteps::ReportMissing(*this, "LionTeathTreatment", field);
    (this->*arrived)();
    if (skip) (this->*skip)();
    return;
  }
  eng::Handle<Teeth> self(this);
  ObjectSteps::EntryTween(*tool, rest).onComplete([self, arrived] {
    if (self) ((*self).*arrived)();
  });
}

void LionTeathTreatment::takeAway(const Ref& tool) {
  if (!tool) return;
  AllToolDrag::RemoveFrom(*tool);
  ObjectSteps::MoveOut(*tool);
}

void LionTeathTreatment::celebrate() {
  ObjectSteps::Play(winParticle);
  SoundManager::Effect(&SoundManager::winSound);
}

}  // namespace vet
