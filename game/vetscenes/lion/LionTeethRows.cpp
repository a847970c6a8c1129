// The lion teeth activity's rows: what its tools do when pressed and released, and what the tooth contacts
// do. The decayed teeth (tag "Repair") fade under the polisher at each new contact; the sockets ("Plastic",
// "PlastiK") take only their own replacement tooth; the new teeth ("BlueTooth", "WhiteTooth") and the foam on
// every tooth ("BaloonTeeth") build up under the dropper, the laser and the brush while they touch. Its scene
// script is LionTeathTreatment; every row reaches it through its `instance` and does nothing without one.
#include "engine/api/Anim.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/lion/LionTeathTreatment.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/AniamtionHandler.h"
#include "game/vettools/BlueToothCollision.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

using Teeth = LionTeathTreatment;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::LionTeeth;
constexpr float kDecayRate = 15, kDecayDone = 0.1f;     // per new contact: 0.3 of a 0.02 s step
constexpr float kBuildRate = 2, kBuildDone = 0.98f;     // per physics step while touching
// Before kTools, which it is used in: constants of one file are made in order.
const std::vector<std::string> kReplacementTeeth = {"Tooth1Drag", "Tooth2Drag", "Tooth3", "Tooth4"};

Teeth* teeth() { return Teeth::instance.get(); }

// ---- tools

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"MedicToolDrag"}, kThis,
     {Steps::Show(&Teeth::Arrow1), Steps::Highlight(&Teeth::BlueTooth, "FadeEffect"), Steps::PlayClip(&Teeth::TeethToolDrag, "KnifeIdealAnim")}},
    {ToolPhase::Press, {"DecayTool"}, std::nullopt, {Steps::AnimatorOff(), Steps::Highlight(&Teeth::CavityTooth, "FadeEffect")}},
    {ToolPhase::Press, kReplacementTeeth, std::nullopt, {Steps::AnimatorOff(), Steps::Hide(&Teeth::Arrow1)}},
    {ToolPhase::Press, {"LaserMachineDrag"}, std::nullopt,
     {Steps::AnimatorOff(), Steps::Show(&Teeth::Arrow1), Steps::Sound(&SoundManager::PlayLoop, &SoundManager::LetsPlay),
      Steps::Highlight(&Teeth::WhiteTooth, "FadeEffect"), Steps::ShowBeam(&Teeth::LAser, true)}},
    {ToolPhase::Press, {"ToothBrushDrag"}, std::nullopt, {Steps::AnimatorOff(), Steps::Hide(&Teeth::Mouse)}},

    {ToolPhase::Release, {"MedicToolDrag"}, kThis,
     {Steps::Hide(&Teeth::Arrow1), Steps::Highlight(&Teeth::BlueTooth, "FadeIdelAnim"), Steps::PlayClip(&Teeth::TeethToolDrag, "KnifeAnim")}},
    {ToolPhase::Release, {"DecayTool"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::AnimatorOn(), Steps::Highlight(&Teeth::CavityTooth, "FadeIdelAnim")}},
    {ToolPhase::Release, kReplacementTeeth, std::nullopt, {Steps::ReturnGlide(), Steps::AnimatorOn(), Steps::Show(&Teeth::Arrow1)}},
    {ToolPhase::Release, {"LaserMachineDrag"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::AnimatorOn(), Steps::Highlight(&Teeth::WhiteTooth, "FadeIdelAnim"), Steps::Hide(&Teeth::Arrow1),
      Steps::Sound(&SoundManager::StopLoop), Steps::ShowBeam(&Teeth::LAser, false)}},
    {ToolPhase::Release, {"ToothBrushDrag"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::AnimatorOn(), Steps::Sound(&SoundManager::StopOtherLoop), Steps::Show(&Teeth::Mouse)}},
});

// A finished spot stops taking contacts.
void retire(eng::GameObject& spot, bool dropBody) {
  ObjectSteps::SetColliderEnabled(&spot, false);
  if (auto* body = dropBody ? spot.getComponent<eng::Rigidbody>() : nullptr) eng::destroy(body);
}

// Removes a finished spot from its list; true when this removal emptied it (only one report can), so a kind
// of spot completes once even when two spots finish in the same physics step.
bool emptiedBy(ObjectList& pending, const eng::GameObject& spot) {
  bool wasPending = ObjectSteps::Contains(pending, &spot);
  ObjectSteps::Remove(pending, &spot);
  return wasPending && pending.empty();
}

// ---- the polisher and the sockets (a contact begins)

void polish(Encounter<SawalloCollision>& t) {
  Teeth* l = teeth();
  if (!l) return;
  eng::GameObject& tooth = t.own();
  ObjectSteps::Hide(l->Arrow1);
  if (!SpotProgress::Lower(tooth, kDecayRate, kDecayDone, t.dt)) return;
  // The polisher may end its step while held, before its release puts the highlight back.
  ObjectSteps::PlayClip(&tooth, "FadeIdelAnim");
  retire(tooth, false);
  ++l->CavityCount;
  if (emptiedBy(l->CavityTooth, tooth)) l->DecayDone();
  else l->HintNextSpot(l->DecayTool, l->CavityTooth);
}

// Only a tooth the child holds fits: a wrong tooth gliding back to the panel over its own socket does not.
void fit(Encounter<SawalloCollision>& t) {
  Teeth* l = teeth();
  if (!l || !AllToolDrag::Held(t.other)) return;
  eng::GameObject& socket = t.own();
  eng::destroy(t.other);
  if (auto* look = socket.getComponent<eng::SpriteRenderer>()) eng::Tween::fade(*look, 1, 0.5f);
  retire(socket, true);
  // The tooth went while held, so its release (which shows the arrow again) never comes.
  ObjectSteps::Show(l->Arrow1);
  if (++l->plasticCount == Teeth::kSockets) l->SocketsFilled();
  else l->HintNextSocket();
}

[[maybe_unused]] const bool kMouth = ContactRows<SawalloCollision>::Add({
    {kThis, Match::Tag("Repair"), Match::Name("DecayTool"), ContactPhase::Begin, polish},
    {kThis, Match::Tag("Plastic"), Match::Name("Tooth1Drag"), ContactPhase::Begin, fit},
    {kThis, Match::Tag("PlastiK"), Match::Name("Tooth2Drag"), ContactPhase::Begin, fit},
});

// ---- the bottle

[[maybe_unused]] const bool kBottle = ContactRows<RainBowDown>::Add({
    {kThis, Match::Name("MedicineBottle"), Match::Any(), ContactPhase::Tap,
     [](Encounter<RainBowDown>& t) {
       t.self.Answer();
       Teeth* l = teeth();
       eng::GameObject* bottle = l ? l->LiquidBottle.get() : nullptr;
       if (!bottle) return;
       if (auto* animator = bottle->getComponent<eng::Animator>()) {
         animator->setEnabled(true);
         animator->play("TeethLiquidAnim");
       }
       if (bottle->childCount() > 0) ObjectSteps::SetColliderEnabled(bottle->child(0), false);
     }},
});

[[maybe_unused]] const bool kCue = ContactRows<AniamtionHandler>::Add({
    {std::nullopt, Match::Any(), Match::Name(AniamtionHandler::kTeethCue), ContactPhase::Cue,
     [](Encounter<AniamtionHandler>&) {
       if (Teeth* l = teeth()) l->MedicinePoured();
     }},
});

// ---- the dropper, the laser and the brush (while touching)

// A new tooth treated by `tool`: when the last of `pending` is done, `step` runs.
void treat(Encounter<BlueToothCollision>& t, ObjectList Teeth::*pending, int Teeth::*count, void (Teeth::*step)()) {
  Teeth* l = teeth();
  if (!l) return;
  eng::GameObject& tooth = t.own();
  if (!SpotProgress::Raise(tooth, kBuildRate, kBuildDone, t.dt)) return;
  ObjectSteps::PlayClip(&tooth, "FadeIdelAnim");
  retire(tooth, true);
  ++(l->*count);
  if (emptiedBy(l->*pending, tooth) && AllToolDrag::InStep(t.other)) (l->*step)();
  else l->HintNextSpot(t.other, l->*pending);
}

void brush(Encounter<BlueToothCollision>& t) {
  Teeth* l = teeth();
  if (!l) return;
  if (!SpotProgress::Raise(t.own(), kBuildRate, kBuildDone, t.dt)) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOtherLoop(sound->FireSound);
    return;
  }
  retire(t.own(), true);
  if (++l->TeethBrushCount == Teeth::kBrushedTeeth) l->BrushingDone();
  else if (l->TeethBrushCount < Teeth::kBrushedTeeth) l->HintNextFoam();
}

[[maybe_unused]] const bool kTeeth = ContactRows<BlueToothCollision>::Add({
    {kThis, Match::Tag("BlueTooth"), Match::Name("MedicToolDrag"), ContactPhase::Stay,
     [](Encounter<BlueToothCollision>& t) { treat(t, &Teeth::BlueTooth, &Teeth::BlueCount, &Teeth::MedicineDone); }},
    {kThis, Match::Tag("WhiteTooth"), Match::Name("LaserMachineDrag"), ContactPhase::Stay,
     [](Encounter<BlueToothCollision>& t) { treat(t, &Teeth::WhiteTooth, &Teeth::WhiteCount, &Teeth::WhiteningDone); }},
    {kThis, Match::Tag("BaloonTeeth"), Match::Name("ToothBrushDrag"), ContactPhase::Stay, brush},
    // The brushing sound stops when the brush leaves a tooth.
    {kThis, Match::Any(), Match::Any(), ContactPhase::End,
     [](Encounter<BlueToothCollision>&) {
       if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
     }},
});

}  // namespace
}  // namespace vet
