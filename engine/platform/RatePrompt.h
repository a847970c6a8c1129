#pragma once
// RatePrompt: the rate-the-app prompt service: shows the prompt and counts custom events.
#include <string>

namespace eng {

class RatePrompt {
 public:
  virtual ~RatePrompt() = default;
  virtual void show() = 0;
  // Counts one occurrence of the custom event `name` (the service uses such events to decide when to ask).
  virtual void countEvent(const std::string& name) = 0;
  virtual int eventCount(const std::string& name) const = 0;

  // ---- overlay: the prompt as an in-game dialog
  virtual bool isShowing() const = 0;
  virtual void close() = 0;
};

}  // namespace eng
