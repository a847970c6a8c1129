// The sixteenth activity's rows: a comb that cures a knot (a mouth contact; in its scene, the happy end), a
// sponge and a shower whose finished spots the activity answers, a tap target, and the comb's own press
// reaction.
#include "SixteenthActivity.h"
#include "SixteenthScript.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/WashCollision.h"

namespace vettest {
namespace {

using vet::ContactPhase;
using vet::ContactRows;
using vet::Match;
using vet::Encounter;

void note(std::string line) { SixteenthLog::lines().push_back(std::move(line)); }

[[maybe_unused]] const bool kMouth = ContactRows<vet::SawalloCollision>::Add({
    {kSixteenth, Match::Name("Knot"), Match::Tag("Comb"), ContactPhase::Begin,
     [](Encounter<vet::SawalloCollision>& t) {
       note("combed " + t.own().name() + " with " + t.other->name());
       if (SixteenthScript* script = SixteenthScript::instance.get()) script->Combed();
     }},
    // A row for every activity gives way to the running activity's own.
    {std::nullopt, Match::Name("Probe"), Match::Any(), ContactPhase::Begin,
     [](Encounter<vet::SawalloCollision>&) { note("every"); }},
    {kSixteenth, Match::Name("Probe"), Match::Name("Tool"), ContactPhase::Begin,
     [](Encounter<vet::SawalloCollision>&) { note("own"); }},
});

[[maybe_unused]] const bool kWash = ContactRows<vet::WashCollision>::Add({
    {kSixteenth, Match::Name("Sponge"), Match::Any(), ContactPhase::Done,
     [](Encounter<vet::WashCollision>&) { note("soaped"); }},
    {kSixteenth, Match::Name("Shower"), Match::Tag("Bubble"), ContactPhase::Done,
     [](Encounter<vet::WashCollision>& t) {
       note("rinsed " + t.other->name());
       vet::AllToolDrag::RemoveFrom(t.own());  // ends the shower's step: the row runs once
     }},
});

[[maybe_unused]] const bool kTaps = ContactRows<vet::RainBowDown>::Add({
    {kSixteenth, Match::Name("Bell"), Match::Any(), ContactPhase::Tap,
     [](Encounter<vet::RainBowDown>& t) {
       t.self.Answer();
       note("rang");
     }},
});

[[maybe_unused]] const bool kTools = vet::ToolReactionTable::Add({
    {vet::ToolPhase::Press, {"Comb"}, kSixteenth, {[](vet::AllToolDrag&) { note("comb taken"); }}},
});

}  // namespace
}  // namespace vettest
