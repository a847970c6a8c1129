/*
 * Stores the tool reactions in one row list per phase and runs them by tool name. The lists start
 * with the shared rows and grow through Add, which joins an entry to an existing row or appends a
 * new one. Apply looks up the dragged object's name, collects the steps for the activity and calls
 * them in order. Rows live in vectors that Add can reallocate, so additions must be over before a
 * row pointer is held or a step runs.
 */
#include "game/vettools/ToolReactionTable.h"

#include <algorithm>
#include <array>

namespace vet {
namespace {

using Steps = ToolSteps;

// The every-activity steps of the tools more than one activity uses. Every row with a return glide starts
// it before anything else.
std::array<std::vector<ToolRow>, 3> sharedRows() {
  // The array is indexed by the value of ToolPhase, so its size must match the number of phases.
  // The Drag list starts empty and is filled through Add alone.
  std::array<std::vector<ToolRow>, 3> rows;
  rows[static_cast<int>(ToolPhase::Press)] = {
      {{"MagnifyingGlassObj"}, {Steps::AnimatorOff()}, {}},
      {{"Sponge"}, {Steps::AnimatorOff()}, {}},
      {{"Pipe"}, {Steps::AnimatorOff(), Steps::Sound(&SoundManager::PlayLoop, &SoundManager::LetsPlay)}, {}},
      {{"Towel"}, {Steps::AnimatorOff()}, {}},
  };
  rows[static_cast<int>(ToolPhase::Release)] = {
      {{"MagnifyingGlassObj"}, {Steps::ReturnGlide(), Steps::AnimatorOn()}, {}},
      {{"TweeserObj"}, {Steps::ReturnGlide()}, {}},
      {{"MedicToolDrag"}, {Steps::ReturnGlide()}, {}},
      {{"Sponge"}, {Steps::ReturnGlide(), Steps::AnimatorOn(), Steps::Sound(&SoundManager::StopOtherLoop)}, {}},
      {{"Pipe"}, {Steps::ReturnGlide(), Steps::Sound(&SoundManager::StopLoop), Steps::AnimatorOn()}, {}},
      {{"Towel"}, {Steps::ReturnGlide(), Steps::AnimatorOn()}, {}},
  };
  return rows;
}

// The function-local static is built on first use. Rows files call Add while their own constants
// are being initialised, and the order of that between source files is not fixed, so a plain
// global might not exist yet.
std::array<std::vector<ToolRow>, 3>& table() {
  static std::array<std::vector<ToolRow>, 3> rows = sharedRows();
  return rows;
}

std::vector<ToolRow>& rowsOf(ToolPhase phase) { return table()[static_cast<std::size_t>(phase)]; }

}  // namespace

bool ToolRow::names(const std::string& tool) const { return std::find(tools.begin(), tools.end(), tool) != tools.end(); }

// The pointers refer to steps stored inside this row, so they hold only while the row and its step
// vectors stay unchanged.
std::vector<const ToolStep*> ToolRow::stepsFor(Activity activity) const {
  std::vector<const ToolStep*> out;
  for (const ToolStep& s : anyActivity) out.push_back(&s);
  // Each Add for an activity makes its own block, so one activity can have several; the loop goes
  // through them all, in the order they were added.
  for (const ActivitySteps& a : byActivity)
    if (a.activity == activity)
      for (const ToolStep& s : a.steps) out.push_back(&s);
  return out;
}

bool ToolReactionTable::Add(std::vector<ToolEntry> additions) {
  for (ToolEntry& e : additions) {
    if (e.tools.empty()) continue;
    std::vector<ToolRow>& rows = rowsOf(e.phase);
    // Only the entry's first name picks the row. An entry for {"Sponge", "Towel"} on Press joins
    // the existing Sponge row, and its steps do not reach Towel, which has a row of its own.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const ToolRow& r) { return r.names(e.tools.front()); });
    // insert returns an iterator to the new row, which stays usable even when the vector had to
    // reallocate.
    if (row == rows.end()) row = rows.insert(rows.end(), ToolRow{e.tools, {}, {}});
    if (e.activity) {
      row->byActivity.push_back({*e.activity, std::move(e.steps)});
    } else {
      for (ToolStep& s : e.steps) row->anyActivity.push_back(std::move(s));
    }
  }
  return true;
}

const std::vector<ToolRow>& ToolReactionTable::Rows(ToolPhase phase) { return rowsOf(phase); }

const ToolRow* ToolReactionTable::Find(ToolPhase phase, const std::string& tool) {
  for (const ToolRow& row : Rows(phase))
    if (row.names(tool)) return &row;
  return nullptr;
}

void ToolReactionTable::Apply(ToolPhase phase, AllToolDrag& drag) { Apply(phase, drag, RunningActivity()); }

// The lookup uses the object's current name, so renaming a tool at run time changes its reaction.
void ToolReactionTable::Apply(ToolPhase phase, AllToolDrag& drag, Activity activity) {
  const ToolRow* row = Find(phase, drag.gameObject().name());
  if (!row) return;
  // Steps may end the tool's step (the magnifier's does); rows are only added at start-up and stay valid.
  for (const ToolStep* step : row->stepsFor(activity)) (*step)(drag);
}

}  // namespace vet
