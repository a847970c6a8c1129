#pragma once
// ScriptSteps: the play runner's work as a coroutine that stops before each frame, so that whoever drives it
// decides when frames run: all at once (the desktop's --play) or a few per animation frame of a web page.
//
//   ScriptSteps advance(int frames) { for (...) co_await ScriptSteps::Frame{}; }
//   ScriptSteps tap() { ...; co_await advance(1); ... }   // runs inside the caller until it ends
//
// The outermost one is driven with next(): it runs up to the next frame the work asks for and returns true,
// the caller then runs that frame; false once the work has ended. An exception thrown inside (bad content)
// comes out of next(). Traps: the outermost must not move once next() was called (its driver is inside it).
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace eng {

class ScriptSteps {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the outermost's driver resumes next, and whether a frame is due first. Every suspension hands over
  // through here rather than straight to the next coroutine: a direct hand-over needs tail calls, which not
  // every WebAssembly engine has.
  struct Driver {
    std::coroutine_handle<> next;
    bool frameDue = false;
  };

  struct promise_type {
    std::coroutine_handle<> caller;  // resumed when this ends; none for the outermost
    Driver* driver = nullptr;
    std::exception_ptr error;

    ScriptSteps get_return_object() { return ScriptSteps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Back {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle self) noexcept {
          promise_type& p = self.promise();
          p.driver->next = p.caller;
          p.driver->frameDue = false;
        }
        void await_resume() noexcept {}
      };
      return Back{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  // Stops the work until the driver has run one frame.
  struct Frame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle self) const noexcept {
      self.promise().driver->next = self;
      self.promise().driver->frameDue = true;
    }
    void await_resume() const noexcept {}
  };

  ScriptSteps(ScriptSteps&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  ScriptSteps& operator=(ScriptSteps&&) = delete;
  ~ScriptSteps() {
    if (handle_) handle_.destroy();
  }

  // The outermost's driver: true when a frame is due, false when the work has ended.
  bool next() {
    if (!started_) {
      started_ = true;
      driver_.next = handle_;
      handle_.promise().driver = &driver_;
    }
    while (std::coroutine_handle<> h = std::exchange(driver_.next, {})) {
      h.resume();
      if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, {}));
      if (driver_.frameDue) return true;
    }
    return false;
  }

  // Runs the work inside the awaiting one.
  auto operator co_await() && noexcept {
    struct Inside {
      Handle inner;
      bool await_ready() const noexcept { return false; }
      void await_suspend(Handle outer) noexcept {
        promise_type& p = inner.promise();
        p.caller = outer;
        p.driver = outer.promise().driver;
        p.driver->next = inner;
        p.driver->frameDue = false;
      }
      void await_resume() {
        if (inner.promise().error) std::rethrow_exception(inner.promise().error);
      }
    };
    return Inside{handle_};
  }

 private:
  explicit ScriptSteps(Handle h) : handle_(h) {}
  Handle handle_;
  bool started_ = false;
  Driver driver_;
};

}  // namespace eng
