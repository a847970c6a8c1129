#pragma once
// Timed sequences as C++20 coroutines.
//
//   eng::Sequence wait1() {
//     co_await eng::WaitSeconds{0.5f};      // game time: frozen while the game speed is 0
//     co_await eng::WaitRealSeconds{5.0f};  // real time: runs on at game speed 0
//     co_await eng::NextFrame{};
//     co_await eng::Tween::moveLocal(tool, out, 0.5f).finished();  // the tween's end (engine/tween/Tween.h)
//   }
//   startSequence(wait1());
//
// A sequence belongs to the component that started it and is destroyed, without resuming, when that
// component goes. Coroutine member functions capture `this`; that is safe because the frame never outlives
// its owner. Do not capture locals of the caller by reference.
//
// Time waits resume in the frame's sequence step (step 6 of Engine.h). A woken wait (SequenceWake) resumes
// wherever its wake() is called instead, e.g. inside a tween's completion in the tween step, at the same moment
// a completion callback would run.
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

class SequenceWake;

class Sequence {
 public:
  enum class WaitKind { None, GameTime, RealTime, Frame, Woken };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;          // game or real time at which the wait is over
    long long frame = 0;       // for Frame: the frame number after which it resumes
    std::shared_ptr<SequenceWake> woken;  // for Woken: what resumes it

    ~promise_type();
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Awaitables. Each records what the sequence waits for; the engine's scheduler resumes it.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// What a woken wait waits for. The waiting sequence resumes inside wake(), on the caller's stack; wake() does
// nothing once it has woken the sequence, or when the sequence is gone (its owner went, the engine closed) or
// was never made to wait. A sequence that finishes inside wake() is freed by the scheduler in its next step.
class SequenceWake {
 public:
  void wake();

 private:
  friend struct WaitWoken;
  friend struct Sequence::promise_type;
  Sequence::Handle waiting_;
};

// Waits until `wake` is woken. Made by other modules' awaitables (a tween's finished()), not by hand.
struct WaitWoken {
  std::shared_ptr<SequenceWake> wake;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace eng
