#pragma once
// BuiltInRatePrompt: the rate prompt as an in-game dialog state that the player closes.
#include <map>

#include "engine/platform/RatePrompt.h"

namespace eng {

class BuiltInRatePrompt : public RatePrompt {
 public:
  void show() override;
  void countEvent(const std::string& name) override;
  int eventCount(const std::string& name) const override;
  bool isShowing() const override { return showing_; }
  void close() override { showing_ = false; }
  // How often the prompt has opened.
  int timesShown() const { return timesShown_; }

 private:
  bool showing_ = false;
  int timesShown_ = 0;
  std::map<std::string, int> events_;
};

}  // namespace eng
