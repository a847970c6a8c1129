/*
 * Keeps the rate prompt as in-memory state: a showing flag, a count of openings and a tally of
 * named events.
 */
#include "engine/platform/BuiltInRatePrompt.h"

#include "engine/core/Log.h"

namespace eng {

void BuiltInRatePrompt::show() {
  if (showing_) return;  // one dialog at a time
  showing_ = true;
  ++timesShown_;
  Log::info("rate prompt shown");
}

void BuiltInRatePrompt::countEvent(const std::string& name) { ++events_[name]; }

// Looks up with find, so asking about an uncounted name gives 0 without adding it to the map.
int BuiltInRatePrompt::eventCount(const std::string& name) const {
  auto it = events_.find(name);
  return it == events_.end() ? 0 : it->second;
}

}  // namespace eng
