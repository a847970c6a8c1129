// The pony hoof treatment's rows: the cutter and the towel while they are held, the cutter cutting the
// damaged shoe away (MudRemoveCollision on the spot tagged "Repair") and the towel drying the leg's mud
// (WashCollision). They reach the hub, HorseWorkingScript, through its `instance` and do nothing without one.
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vetscenes/pony/PonyHoofTreatment.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/MudRemoveCollision.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/WashCollision.h"

namespace vet {
namespace {

using Hub = HorseWorkingScript;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::PonyTreatment;
constexpr float kCut = 0.1f;  // the damaged shoe is gone once it has shrunk to this scale

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    // The cutter is the pony's alone: its steps are the same in every activity.
    {ToolPhase::Press, {"Cutter"}, std::nullopt,
     {Steps::AnimatorOff(), Steps::Sound(&SoundManager::OwlOtherLoop, &SoundManager::Cutter), Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Release, {"Cutter"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::Sound(&SoundManager::OwlStopOtherLoop), Steps::AnimatorOn(), Steps::Show(&Hub::MOuse)}},
    {ToolPhase::Press, {"Towel"}, kThis, {Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Release, {"Towel"}, kThis, {Steps::Show(&Hub::MOuse)}},
});

[[maybe_unused]] const bool kCutting = ContactRows<MudRemoveCollision>::Add({
    {kThis, Match::Tag("Repair"), Match::Name("Cutter"), ContactPhase::Stay, [](Encounter<MudRemoveCollision>& t) {
       if (SoundManager* sound = SoundManager::instance.get()) sound->OwlOtherLoop(sound->Cutter);
       // The shoe's last report can come twice in one physics step; the cutter's step ends once.
       if (Hub::WearDown(t.own(), t.dt) > kCut || !AllToolDrag::InStep(t.other)) return;
       AllToolDrag::RemoveFrom(*t.other);
       Hub* hub = Hub::instance.get();
       if (!hub) return;
       ObjectSteps::Hide(hub->MOuse);
       SpotProgress::StopAllLoops();
       hub->CutterDone();
     }},
});

[[maybe_unused]] const bool kDrying = ContactRows<WashCollision>::Add({
    {kThis, Match::Name(WashCollision::kTowel), Match::Tag("Mud"), ContactPhase::Stay, [](Encounter<WashCollision>& t) {
       eng::Log::info("MUd");
       // The leg is dry only when its mud has gone altogether.
       if (SpotProgress::AddAlpha(*t.other, -t.dt) > 0 || !AllToolDrag::InStep(&t.own())) return;
       Hub* hub = Hub::instance.get();
       if (PonyHoofTreatment* hoof = hub ? hub->stage<PonyHoofTreatment>() : nullptr) hoof->LegDried();
     }},
});

}  // namespace
}  // namespace vet
