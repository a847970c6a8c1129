#pragma once
// ToolReactionTable: what each vet tool does when it is pressed, dragged and released, as data. A row names
// the tools it is for (exact, case-sensitive object names), the steps it runs in every activity, and the
// steps it runs only in some activities (by activity code, GameManager.CatergorySelection). Applying a phase
// finds the first row of that phase naming the tool, runs its every-activity steps and then the steps of the
// running activity. A tool with no row has no reaction (and, on release, no return glide).
//
// New tools and activities are added by adding rows in ToolReactionTable.cpp.
#include <string>
#include <vector>

#include "game/vettools/ToolSteps.h"

namespace vet {

enum class ToolPhase { Press, Drag, Release };

struct ActivitySteps {
  std::vector<int> activities;  // the codes these steps run in
  std::vector<ToolStep> steps;
};

struct ToolRow {
  std::vector<std::string> tools;
  std::vector<ToolStep> anyActivity;
  std::vector<ActivitySteps> byActivity;

  bool names(const std::string& tool) const;
  // The steps of one activity code, in row order: first the every-activity steps, then the code's own.
  std::vector<const ToolStep*> stepsFor(int activity) const;
};

class ToolReactionTable {
 public:
  static const std::vector<ToolRow>& Rows(ToolPhase phase);
  // The first row of `phase` naming `tool`, or nullptr.
  static const ToolRow* Find(ToolPhase phase, const std::string& tool);
  // Runs the reaction of the drag component's tool for the running activity.
  static void Apply(ToolPhase phase, AllToolDrag& drag);
  static void Apply(ToolPhase phase, AllToolDrag& drag, int activity);
};

}  // namespace vet
