#pragma once
// ToolReactionTable: what each vet tool does when it is pressed, dragged and released, as data. A row names
// the tools it is for (exact, case-sensitive object names), the steps it runs in every activity, and the
// steps it runs only in one activity. Applying a phase finds the first row of that phase naming the tool,
// runs its every-activity steps and then the steps of the running activity. A tool with no row has no
// reaction (and, on release, no return glide).
//
// ToolReactionTable.cpp holds the every-activity steps of the tools several animals share (the tool's own
// animator, its return glide); each activity adds its own steps from its rows file next to its scene script:
//
//   const bool kTools = ToolReactionTable::Add({
//       {ToolPhase::Press, {"TweeserObj"}, Activity::LionInfection, {S::PlayClip(&Lion::Tweeser, "...")}},
//       {ToolPhase::Release, {"Kinfe"}, std::nullopt, {S::ReturnGlide(), ...}},  // every activity
//   });
//
// Steps added for tools a row already names join that row (every-activity steps after the ones it has);
// name a row's tools the same way each time.
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Activity.h"
#include "game/vettools/ToolSteps.h"

namespace vet {

enum class ToolPhase { Press, Drag, Release };

struct ActivitySteps {
  Activity activity;
  std::vector<ToolStep> steps;
};

struct ToolRow {
  std::vector<std::string> tools;
  std::vector<ToolStep> anyActivity;
  std::vector<ActivitySteps> byActivity;

  bool names(const std::string& tool) const;
  // The steps of one activity, in row order: first the every-activity steps, then the activity's own.
  std::vector<const ToolStep*> stepsFor(Activity activity) const;
};

// One addition to the table: steps of some tools in one phase, for one activity or (empty) every activity.
struct ToolEntry {
  ToolPhase phase;
  std::vector<std::string> tools;
  std::optional<Activity> activity;
  std::vector<ToolStep> steps;
};

class ToolReactionTable {
 public:
  // Returns true so a rows file can keep the result in a constant.
  static bool Add(std::vector<ToolEntry> additions);

  static const std::vector<ToolRow>& Rows(ToolPhase phase);
  // The first row of `phase` naming `tool`, or nullptr.
  static const ToolRow* Find(ToolPhase phase, const std::string& tool);
  // Runs the reaction of the drag component's tool for the running activity.
  static void Apply(ToolPhase phase, AllToolDrag& drag);
  static void Apply(ToolPhase phase, AllToolDrag& drag, Activity activity);
};

}  // namespace vet
