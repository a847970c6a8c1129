// The pony first check's rows: the brush and the hammer while they are held, and their contacts with the
// mud and plastic patches (MudRemoveCollision): a patch wears down while its tool rubs it and ends the step
// when it is small enough, unless its mask canvas was rubbed away first (the hub's steps act once). They
// reach the hub, HorseWorkingScript, through its `instance` and do nothing without one.
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/MudRemoveCollision.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

using Hub = HorseWorkingScript;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::PonyCheck;
constexpr float kWornAway = 0.1f;  // a patch is gone once it has shrunk to this scale

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    // The brush and the hammer are the pony's alone; the hint they hide stays hidden.
    {ToolPhase::Press, {"Brush", "Hammer"}, std::nullopt, {Steps::AnimatorOff(), Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Release, {"Brush", "Hammer"}, std::nullopt, {Steps::ReturnGlide(), Steps::AnimatorOn()}},
});

// Wears the patch down while `Clip` loops, as long as the tool is in its step; at the end of the wear the
// tool's step ends once and `step` runs (the step stops the loop, however it ends).
std::function<void(Encounter<MudRemoveCollision>&)> wear(Clip SoundManager::*loop, void (Hub::*step)()) {
  return [loop, step](Encounter<MudRemoveCollision>& t) {
    if (!AllToolDrag::InStep(t.other)) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOtherLoop(sound->*loop);
    if (Hub::WearDown(t.own(), t.dt) > kWornAway) return;
    AllToolDrag::RemoveFrom(*t.other);
    if (Hub* hub = Hub::instance.get()) (hub->*step)();
  };
}

[[maybe_unused]] const bool kRubbing = ContactRows<MudRemoveCollision>::Add({
    // In this scene the scrubbing loop (Soap) is the brush's sound, the FireSound loop the hammer's knocks.
    {kThis, Match::Tag("Mud"), Match::Name("Brush"), ContactPhase::Stay, wear(&SoundManager::Soap, &Hub::FirstCheck)},
    {kThis, Match::Tag("Plastic"), Match::Name("Hammer"), ContactPhase::Stay,
     wear(&SoundManager::FireSound, &Hub::SecondCheck)},
});

}  // namespace
}  // namespace vet
