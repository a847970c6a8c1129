#pragma once
// LinkGate: the grown-up gate in front of every address that leaves the game (the browser, the store).
// A small child cannot pass it; an adult passes it in a few seconds: it writes a sum ("4 + 5") and offers
// three answers in a random order; the right answer must be held down for kHoldSeconds (real time), the
// finger staying on it all the while: a finger that slides off it stops the hold, and the hold starts again
// from nothing only with a new press on the right answer. A press on a wrong answer
// refuses, the close button closes; either way nothing is opened. Only a passed gate opens the address and
// runs the caller's `onOpened` (a click is reported only then).
//
// The gate is drawn by PlatformOverlay, which hands it the presses and releases of the primary pointer while
// it is showing. Layout in screen pixels from the bottom-left: the dialog is PlatformOverlay::dialogRect, the
// answers are three squares of 150 layout pixels across its middle (answerRect), the close button is
// dialogCloseRect.
//
// Log lines: "Grown-up gate: shown (A + B; answers X Y Z)" (answers left to right), "Grown-up gate: passed", "Grown-up gate: refused",
// "Grown-up gate: closed". The sums come from a generator of the gate's own, seeded once, so a run with the
// same seed asks the same sums whatever else draws random numbers (a window launch without --seed draws its
// seed afresh, so each launch asks new sums).
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct OverlayRect;

class LinkGate {
 public:
  enum class Outcome { None, Passed, Refused, Closed };
  static constexpr int kAnswers = 3;
  static constexpr float kHoldSeconds = 3;

  // `open` hands a passed address to the device (false when it refused or failed: `onOpened` is not run).
  LinkGate(std::uint32_t seed, std::function<bool(const std::string&)> open);

  // Asks for the gate in front of `address`. While a gate is already showing, a new ask is ignored.
  void ask(const std::string& address, std::function<void()> onOpened = {});
  bool isShowing() const { return showing_; }
  // Closes a showing gate as its close button does (the back key); nothing is opened.
  void close();
  Outcome lastOutcome() const { return last_; }

  int first() const { return a_; }
  int second() const { return b_; }
  int answer(int slot) const { return answers_[slot]; }
  int rightSlot() const { return right_; }
  // 0..1 of the hold on the right answer.
  float holdProgress() const { return held_ / kHoldSeconds; }

  static OverlayRect answerRect(int slot, int screenWidth, int screenHeight);

  // ---- overlay: a press at `screen` while showing; where the pressed pointer is in each later frame; the
  // pointer lifting; the time of each frame. `pixelsPerCentimetre` sizes the close button (dialogCloseRect).
  void press(Vec2 screen, int screenWidth, int screenHeight, float pixelsPerCentimetre = 0);
  void held(Vec2 screen, int screenWidth, int screenHeight);
  void release();
  void update(float realDelta);

 private:
  void end(Outcome outcome);

  std::mt19937 random_;
  std::function<bool(const std::string&)> open_;
  bool showing_ = false;
  Outcome last_ = Outcome::None;
  std::string address_;
  std::function<void()> onOpened_;
  int a_ = 0, b_ = 0;
  int answers_[kAnswers] = {};
  int right_ = 0;
  bool holding_ = false;
  float held_ = 0;
};

}  // namespace eng
