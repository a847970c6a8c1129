// The lion bath's rows: the hint and the water while a bath tool is held, and the step that follows each
// finished spot (WashCollision's Done rows). Its scene script is LionBathWork; every row reaches it through
// its `instance` and does nothing without one.
#include "game/vetscenes/lion/LionBathWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/WashCollision.h"

namespace vet {
namespace {

using Bath = LionBathWork;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::LionBath;

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"Sponge"}, kThis, {Steps::Hide(&Bath::MOuse)}},
    {ToolPhase::Press, {"Pipe"}, kThis, {Steps::Hide(&Bath::MOuse), Steps::Play(&Bath::WaterParticle)}},
    {ToolPhase::Press, {"Towel"}, kThis, {Steps::Hide(&Bath::MOuse)}},
    {ToolPhase::Release, {"Sponge"}, kThis, {Steps::Show(&Bath::MOuse)}},
    {ToolPhase::Release, {"Pipe"}, kThis, {Steps::Show(&Bath::MOuse), Steps::Stop(&Bath::WaterParticle)}},
    {ToolPhase::Release, {"Towel"}, kThis, {Steps::Show(&Bath::MOuse)}},
});

// A step operation of the bath, run once: only while `tool` (when given) is still in its step, since two
// spots can finish in the same physics step.
std::function<void(Encounter<WashCollision>&)> step(void (Bath::*operation)(), Bath::Ref Bath::*tool = nullptr) {
  return [operation, tool](Encounter<WashCollision>&) {
    Bath* bath = Bath::instance.get();
    if (!bath) return;
    if (tool && !AllToolDrag::InStep(((*bath).*tool).get())) return;
    (bath->*operation)();
  };
}

[[maybe_unused]] const bool kWash = ContactRows<WashCollision>::Add({
    // The sponge has ended its own step and left.
    {kThis, Match::Name(WashCollision::kSponge), Match::Any(), ContactPhase::Done, step(&Bath::Soaped)},
    {kThis, Match::Name(WashCollision::kShower), Match::Tag(WashCollision::kBubbleTag), ContactPhase::Done,
     step(&Bath::Rinsed, &Bath::Pipe)},
    {kThis, Match::Name(WashCollision::kTowel), Match::Tag(WashCollision::kDropTag), ContactPhase::Done,
     step(&Bath::Dried, &Bath::towel)},
});

}  // namespace
}  // namespace vet
