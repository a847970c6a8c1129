// The elephant ants activity's rows. Its scene script is GeneralElephantWork (stages in ElephantAnts and
// ElephantTweezers); every row reaches it through its `instance` and does nothing without one.
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/CollisionForTray.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/GemsCollision.h"
#include "game/vettools/NoseGems.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;
using S = ToolSteps;

constexpr Activity kThis = Activity::ElephantAnts;

Hub* hub() { return Hub::instance.get(); }

// The ants are not highlighted: the hint at the tweezers goes while they are held and comes back after.
[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"TweeserObj"}, kThis, {S::Hide(&Hub::MOuse), S::PlayClip(&Hub::TweeserObj, "TweeserIdelAnim")}},
    {ToolPhase::Release, {"TweeserObj"}, kThis, {S::Show(&Hub::MOuse), S::PlayClip(&Hub::TweeserObj, "TweeserAnim0")}},
});

[[maybe_unused]] const bool kAnts = ContactRows<NoseGems>::Add({
    {kThis, Match::Name(GemsCollision::kPickerName), Match::Tag(GemsCollision::kGermTag), ContactPhase::Begin,
     [](Touch<NoseGems>& t) {
       if (Hub* h = hub(); h && t.other) h->Tweezers().Take(*t.other);
     }},
});

[[maybe_unused]] const bool kTray = ContactRows<CollisionForTray>::Add({
    {kThis, Match::Name(CollisionForTray::kDropZoneName), Match::Tag(GemsCollision::kGermTag), ContactPhase::Begin,
     [](Touch<CollisionForTray>& t) {
       if (Hub* h = hub(); h && t.other) h->Tweezers().Drop(t.self, *t.other, ElephantTweezers::kAnts);
     }},
});

}  // namespace
}  // namespace vet
