#pragma once
// Runs timed sequences: resumes each one whose wait is over, once per frame, in start order. A sequence
// whose owning component is gone is destroyed without resuming.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace eng {

class Component;

class SequenceScheduler {
 public:
  ~SequenceScheduler();
  // Takes `sequence`, runs it up to its first wait, and keeps it if it did not finish.
  void start(Component& owner, Sequence sequence);
  // Resumes the sequences whose wait is over (game waits use game time, real waits real time).
  void update();
  std::size_t running() const { return entries_.size(); }
  void clear();

 private:
  struct Entry {
    Handle<Component> owner;
    Sequence::Handle coroutine;
  };
  static bool ready(const Sequence::promise_type& p);
  std::vector<Entry> entries_;
};

}  // namespace eng
