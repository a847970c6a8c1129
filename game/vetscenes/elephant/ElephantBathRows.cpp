// The elephant bath's rows: the hint and the water while a bath tool is held, and the step that follows each
// finished spot (WashCollision's Done rows). Its scene script is GeneralElephantWork (stages in ElephantBath);
// every row reaches it through its `instance` and does nothing without one. The every-activity steps of the
// bath tools (animator, return glide, loops) are shared, in ToolReactionTable.cpp.
#include <functional>

#include "game/vetscenes/elephant/ElephantBath.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/WashCollision.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::ElephantBath;

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"Sponge"}, kThis, {Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Press, {"Pipe"}, kThis, {Steps::Hide(&Hub::MOuse), Steps::Play(&Hub::WaterParticle)}},
    {ToolPhase::Press, {"Towel"}, kThis, {Steps::Hide(&Hub::MOuse)}},
    {ToolPhase::Release, {"Sponge"}, kThis, {Steps::Show(&Hub::MOuse)}},
    {ToolPhase::Release, {"Pipe"}, kThis, {Steps::Show(&Hub::MOuse), Steps::Stop(&Hub::WaterParticle)}},
    {ToolPhase::Release, {"Towel"}, kThis, {Steps::Show(&Hub::MOuse)}},
});

// A step of the bath, run once: only while `tool` (when given) is still in its step, since two spots can
// finish in the same physics step.
std::function<void(Encounter<WashCollision>&)> step(void (ElephantBath::*operation)(), Hub::Ref Hub::*tool = nullptr) {
  return [operation, tool](Encounter<WashCollision>&) {
    Hub* hub = Hub::instance.get();
    if (!hub) return;
    if (tool && !AllToolDrag::InStep((hub->*tool).get())) return;
    if (ElephantBath* bath = hub->stage<ElephantBath>()) (bath->*operation)();
  };
}

[[maybe_unused]] const bool kWash = ContactRows<WashCollision>::Add({
    // The sponge has ended its own step and left.
    {kThis, Match::Name(WashCollision::kSponge), Match::Any(), ContactPhase::Done, step(&ElephantBath::Soaped)},
    {kThis, Match::Name(WashCollision::kShower), Match::Tag(WashCollision::kBubbleTag), ContactPhase::Done,
     step(&ElephantBath::Rinsed, &Hub::Pipe)},
    {kThis, Match::Name(WashCollision::kTowel), Match::Tag(WashCollision::kDropTag), ContactPhase::Done,
     step(&ElephantBath::Dried, &Hub::towel)},
});

}  // namespace
}  // namespace vet
