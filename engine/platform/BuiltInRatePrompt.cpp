/*
 * Keeps the state of a rate dialog in memory. A request passes the once-a-launch check, then the
 * stored-day check, and stars are accepted only while the dialog is open. Day numbers travel
 * through the Memory callbacks, which are tested for being set before they are called.
 */
#include "engine/platform/BuiltInRatePrompt.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Log.h"

namespace eng {

int BuiltInRatePrompt::daysSinceEpoch() {
  using namespace std::chrono;
  return static_cast<int>(duration_cast<days>(system_clock::now().time_since_epoch()).count());
}

bool BuiltInRatePrompt::mayOpen() const {
  if (timesShown_ > 0) return false;  // once a launch
  if (!memory_.lastShownDay || !memory_.today) return true;
  // With a stored day of 100, day 129 gives 29 and is refused, while day 130 gives 30 and opens.
  const int last = memory_.lastShownDay(), today = memory_.today();
  // A stored day after today (a clock set back) tells nothing: the prompt may open.
  return last <= 0 || last > today || today - last >= kQuietDays;
}

void BuiltInRatePrompt::show() {
  // Counted before the checks, so refused and repeated requests show in timesAsked too.
  ++timesAsked_;
  if (showing_) return;  // one dialog at a time
  if (!mayOpen()) {
    Log::info("rate prompt: not now");
    return;
  }
  showing_ = true;
  stars_ = 0;
  ++timesShown_;
  if (memory_.setLastShownDay && memory_.today) memory_.setLastShownDay(memory_.today());
  Log::info("rate prompt shown");
}

void BuiltInRatePrompt::rate(int stars) {
  if (!showing_) return;
  stars_ = std::clamp(stars, 1, 5);
  Log::info("rate prompt: " + std::to_string(stars_) + " stars");
}

void BuiltInRatePrompt::countEvent(const std::string& name) { ++events_[name]; }

int BuiltInRatePrompt::eventCount(const std::string& name) const {
  auto it = events_.find(name);
  return it == events_.end() ? 0 : it->second;
}

}  // namespace eng
