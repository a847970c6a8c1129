#pragma once
// BuiltInRatePrompt: the rate prompt as an in-game dialog that behaves as the stores' prompts do: a request
// opens it at most once a launch, and never within kQuietDays of the day it last opened (the day is stored
// through `Memory`, so a new launch remembers it). A request it turns down logs "rate prompt: not now".
#include <functional>
#include <map>

#include "engine/platform/RatePrompt.h"

namespace eng {

class BuiltInRatePrompt : public RatePrompt {
 public:
  static constexpr int kQuietDays = 30;
  static constexpr const char* kShownDayKey = "RatePromptShownDay";  // the stored setting

  // Where the day the prompt last opened is kept, and what day it is (days since 1970). Empty: nothing is
  // kept, so only the once-a-launch rule holds.
  struct Memory {
    std::function<int()> lastShownDay;  // 0: never
    std::function<void(int)> setLastShownDay;
    std::function<int()> today;
  };

  explicit BuiltInRatePrompt(Memory memory = {}) : memory_(std::move(memory)) {}

  void show() override;
  void countEvent(const std::string& name) override;
  int eventCount(const std::string& name) const override;
  bool isShowing() const override { return showing_; }
  void close() override { showing_ = false; }
  void rate(int stars) override;
  int stars() const override { return stars_; }
  // How often the prompt has opened, and how often it was asked to.
  int timesShown() const { return timesShown_; }
  int timesAsked() const { return timesAsked_; }

  // The wall clock's day, for the Memory of a real launch.
  static int daysSinceEpoch();

 private:
  bool mayOpen() const;

  Memory memory_;
  bool showing_ = false;
  int timesShown_ = 0;
  int timesAsked_ = 0;
  int stars_ = 0;
  std::map<std::string, int> events_;
};

}  // namespace eng
