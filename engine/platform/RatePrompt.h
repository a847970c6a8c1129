#pragma once
// RatePrompt: the rate-the-app prompt service: shows the prompt and counts custom events.
//
// show() is a request, as with the stores' own prompts: the service decides whether the prompt really opens
// (at most once a launch, and not again for a long while after it last opened), so a caller may ask at every
// happy end. The open prompt offers five stars: a tapped star lights it and those before it (rate), and the
// store page opens only behind the grown-up gate.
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
  // The player tapped star `stars` (1 to 5): the stars up to it light; 0 while none was tapped.
  virtual void rate(int stars) = 0;
  virtual int stars() const = 0;
};

}  // namespace eng
