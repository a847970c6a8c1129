// The pony bath's rows: the hint and the water while a bath tool is held, and the step that follows each
// finished spot (WashCollision's Done rows). They reach the hub, HorseWorkingScript, through its `instance`
// and do nothing without one.
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vetscenes/pony/PonyBath.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/WashCollision.h"

namespace vet {
namespace {

using Hub = HorseWorkingScript;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::PonyBath;

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"Sponge"}, kThis, {Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Press, {"Pipe"}, kThis, {Steps::Play(&Hub::WaterParticle), Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Press, {"Towel"}, kThis, {Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Release, {"Sponge"}, kThis, {Steps::Show(&Hub::MOuse)}},
    {ToolPhase::Release, {"Pipe"}, kThis, {Steps::Show(&Hub::MOuse), Steps::Stop(&Hub::WaterParticle)}},
    {ToolPhase::Release, {"Towel"}, kThis, {Steps::Show(&Hub::MOuse)}},
});

// A bath step, run once: only while `tool` (when given) is still in its step, since two spots can finish in
// the same physics step.
std::function<void(Encounter<WashCollision>&)> step(void (PonyBath::*operation)(), Hub::Ref Hub::*tool = nullptr) {
  return [operation, tool](Encounter<WashCollision>&) {
    Hub* hub = Hub::instance.get();
    PonyBath* bath = hub ? hub->stage<PonyBath>() : nullptr;
    if (!bath) return;
    if (tool && !AllToolDrag::InStep(((*hub).*tool).get())) return;
    (bath->*operation)();
  };
}

[[maybe_unused]] const bool kWash = ContactRows<WashCollision>::Add({
    // The sponge has ended its own step and left.
    {kThis, Match::Name(WashCollision::kSponge), Match::Any(), ContactPhase::Done, step(&PonyBath::Soaped)},
    {kThis, Match::Name(WashCollision::kShower), Match::Tag(WashCollision::kBubbleTag), ContactPhase::Done,
     step(&PonyBath::Rinsed, &Hub::Pipe)},
    {kThis, Match::Name(WashCollision::kTowel), Match::Tag(WashCollision::kDropTag), ContactPhase::Done,
     step(&PonyBath::Dried, &Hub::towel)},
});

}  // namespace
}  // namespace vet
