// The elephant ants activity's rows. Its scene script is GeneralElephantWork (stages in ElephantAnts and
// ElephantTweezers); every row reaches it through its `instance` and does nothing without one.
#include "game/vetscenes/elephant/ElephantTweezers.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::ElephantAnts;

// The ants are not highlighted: the hint at the tweezers goes while they are held and comes back after.
[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"TweeserObj"}, kThis, {Steps::Hide(&Hub::MOuse), Steps::PlayClip(&Hub::TweeserObj, "TweeserIdelAnim")}},
    {ToolPhase::Release, {"TweeserObj"}, kThis, {Steps::Show(&Hub::MOuse), Steps::PlayClip(&Hub::TweeserObj, "TweeserAnim0")}},
});

[[maybe_unused]] const bool kAnts = ElephantTweezers::AddRows(kThis, ElephantTweezers::kAnts);

}  // namespace
}  // namespace vet
