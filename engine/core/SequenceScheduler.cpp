#include "engine/core/SequenceScheduler.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

void Sequence::promise_type::unhandled_exception() {
  Log::error("a timed sequence threw an exception");
  std::abort();
}

// Every wait lasts at least until the next frame, so a sequence never resumes twice in one frame.
void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Sequence::WaitKind::GameTime;
  p.until = Time::time() + seconds;
  p.frame = Time::frameCount();
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Sequence::WaitKind::RealTime;
  p.until = Time::realTime() + seconds;
  p.frame = Time::frameCount();
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Sequence::WaitKind::Frame;
  p.frame = Time::frameCount();
}

Sequence::promise_type::~promise_type() {
  if (woken) woken->waiting_ = {};  // a later wake() finds nothing to resume
}

void WaitWoken::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Sequence::WaitKind::Woken;
  p.woken = wake;
  wake->waiting_ = h;
}

void SequenceWake::wake() {
  Sequence::Handle h = std::exchange(waiting_, {});
  if (!h) return;
  auto& p = h.promise();
  p.wait = Sequence::WaitKind::None;
  std::shared_ptr<SequenceWake> keep = std::move(p.woken);  // `this` may be the last owner of itself
  h.resume();
}

SequenceScheduler::~SequenceScheduler() { clear(); }

void SequenceScheduler::start(Component& owner, Sequence sequence) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  Handle<Component> alive(&owner);  // the first steps may destroy the owner at once
  h.resume();
  if (h.done() || !alive) {
    h.destroy();
    return;
  }
  entries_.push_back({alive, h});
}

bool SequenceScheduler::ready(const Sequence::promise_type& p) {
  // A small tolerance: 30 frames of 1/60 s must end a 0.5 s wait despite rounding.
  constexpr double kEpsilon = 1e-6;
  if (Time::frameCount() <= p.frame) return false;
  switch (p.wait) {
    case Sequence::WaitKind::GameTime: return Time::time() + kEpsilon >= p.until;
    case Sequence::WaitKind::RealTime: return Time::realTime() + kEpsilon >= p.until;
    case Sequence::WaitKind::Woken: return false;  // only its wake resumes it
    default: return true;
  }
}

void SequenceScheduler::update() {
  // Index loop: resumed sequences may start new ones, which are appended and first looked at next frame.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (!e.coroutine) continue;
    if (!e.owner || e.coroutine.done()) {  // done: it finished after a wake, outside this loop
      e.coroutine.destroy();
      e.coroutine = {};
      continue;
    }
    if (!ready(e.coroutine.promise())) continue;
    Sequence::Handle h = e.coroutine;
    h.resume();  // may grow entries_; `e` is not used after this
    if (h.done()) {
      h.destroy();
      entries_[i].coroutine = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.coroutine; });
}

void SequenceScheduler::clear() {
  for (Entry& e : entries_)
    if (e.coroutine) e.coroutine.destroy();
  entries_.clear();
}

}  // namespace eng
