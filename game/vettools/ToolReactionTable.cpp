#include "game/vettools/ToolReactionTable.h"

#include <algorithm>

#include "game/foundation/GameManager.h"
#include "game/vetscenes/GeneralLionWorkingScript.h"

namespace vet {
namespace {

using S = ToolSteps;
using Lion = GeneralLionWorkingScript;

constexpr int kLionInfection = 0;

// Activity codes of the other scenes, for their rows when those scenes are built:
// 1 lion teeth, 2 lion bath, 3 lion hair, 5 to 8 elephant, 10 to 13 pony.

std::vector<ToolRow> pressRows() {
  return {
      {{"MagnifyingGlassObj"}, {S::AnimatorOff()}, {{{kLionInfection}, {S::Show(&Lion::Arrow1)}}}},
      {{"TweeserObj"},
       {},
       {{{kLionInfection}, {S::PlayClip(&Lion::Tweeser, "TweeserIdelAnim"), S::Highlight(&Lion::ToolPickerJunks, "FadeEffect")}}}},
      {{"MedicToolDrag"},
       {},
       {{{kLionInfection},
         {S::Highlight(&Lion::BlueScare, "FadeEffect"), S::PlayClip(&Lion::MedicToolDrag, "KnifeIdealAnim")}}}},
      {{"Kinfe"}, {S::PlayClip(&Lion::Knife, "KnifeIdealAnim"), S::PlayClipOnFirst(&Lion::GumSawallow, "FadeEffect")}, {}},
  };
}

std::vector<ToolRow> dragRows() {
  return {
      {{"MagnifyingGlassObj"}, {}, {{{kLionInfection}, {S::WhenNear(&Lion::BrokenTeath, 1.0f, &Lion::MagnifyWorkMethod)}}}},
  };
}

// Every row with a return glide starts it before anything else.
std::vector<ToolRow> releaseRows() {
  return {
      {{"MagnifyingGlassObj"}, {S::ReturnGlide(), S::AnimatorOn()}, {{{kLionInfection}, {S::Hide(&Lion::Arrow1)}}}},
      {{"TweeserObj"},
       {S::ReturnGlide()},
       {{{kLionInfection}, {S::PlayClip(&Lion::Tweeser, "TweeserAnim0"), S::Highlight(&Lion::ToolPickerJunks, "FadeIdelAnim")}}}},
      {{"Kinfe"},
       {S::ReturnGlide(), S::PlayClipOnFirst(&Lion::GumSawallow, "FadeIdelAnim"), S::PlayClip(&Lion::Knife, "KnifeAnim")},
       {}},
      {{"MedicToolDrag"},
       {S::ReturnGlide()},
       {{{kLionInfection}, {S::Highlight(&Lion::BlueScare, "FadeIdelAnim"), S::PlayClip(&Lion::MedicToolDrag, "KnifeAnim")}}}},
  };
}

}  // namespace

bool ToolRow::names(const std::string& tool) const { return std::find(tools.begin(), tools.end(), tool) != tools.end(); }

std::vector<const ToolStep*> ToolRow::stepsFor(int activity) const {
  std::vector<const ToolStep*> out;
  for (const ToolStep& s : anyActivity) out.push_back(&s);
  for (const ActivitySteps& a : byActivity)
    if (std::find(a.activities.begin(), a.activities.end(), activity) != a.activities.end())
      for (const ToolStep& s : a.steps) out.push_back(&s);
  return out;
}

const std::vector<ToolRow>& ToolReactionTable::Rows(ToolPhase phase) {
  static const std::vector<ToolRow> press = pressRows();
  static const std::vector<ToolRow> drag = dragRows();
  static const std::vector<ToolRow> release = releaseRows();
  switch (phase) {
    case ToolPhase::Press: return press;
    case ToolPhase::Drag: return drag;
    case ToolPhase::Release: break;
  }
  return release;
}

const ToolRow* ToolReactionTable::Find(ToolPhase phase, const std::string& tool) {
  for (const ToolRow& row : Rows(phase))
    if (row.names(tool)) return &row;
  return nullptr;
}

void ToolReactionTable::Apply(ToolPhase phase, AllToolDrag& drag) {
  Apply(phase, drag, GameManager::Instance().CatergorySelection);
}

void ToolReactionTable::Apply(ToolPhase phase, AllToolDrag& drag, int activity) {
  const ToolRow* row = Find(phase, drag.gameObject().name());
  if (!row) return;
  // Steps may end the tool's step (the magnifier's does); the row itself is static and stays valid.
  for (const ToolStep* step : row->stepsFor(activity)) (*step)(drag);
}

}  // namespace vet
