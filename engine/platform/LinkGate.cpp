/*
 * Keeps one question at a time: ask() sets up the sum and stores the address and callback, press()
 * ends the round or starts a hold, and update() adds up the time held. Refusal, closing and a full
 * hold all leave through end(), which clears the state first and opens the address afterwards.
 * showing_ tells whether a round is on, and holding_ whether its time is running.
 */
#include "engine/platform/LinkGate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/PlatformOverlay.h"

namespace eng {

LinkGate::LinkGate(std::uint32_t seed, std::function<bool(const std::string&)> open)
    : random_(seed), open_(std::move(open)) {}

void LinkGate::ask(const std::string& address, std::function<void()> onOpened) {
  if (showing_) return;
  auto pick = [this](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); };
  // Sums run from 4 to 18, so the lowest wrong answer is 4 - 3 = 1, never zero or negative.
  a_ = pick(2, 9);
  b_ = pick(2, 9);
  const int sum = a_ + b_;
  // Two wrong answers near the right one, all different; the right one in a random slot.
  int wrong1 = sum + pick(1, 3), wrong2 = sum - pick(1, 3);
  right_ = pick(0, kAnswers - 1);
  int others[2] = {wrong1, wrong2};
  if (pick(0, 1)) std::swap(others[0], others[1]);
  // o moves on wrong slots only: sum 9, right_ 1 and others {11, 8} give 11, 9, 8.
  for (int slot = 0, o = 0; slot < kAnswers; ++slot) answers_[slot] = slot == right_ ? sum : others[o++];
  address_ = address;
  onOpened_ = std::move(onOpened);
  holding_ = false;
  held_ = 0;
  showing_ = true;
  std::string shown = "Grown-up gate: shown (" + std::to_string(a_) + " + " + std::to_string(b_) + "; answers";
  for (int answer : answers_) shown += " " + std::to_string(answer);
  Log::info(shown + ")");
}

OverlayRect LinkGate::answerRect(int slot, int w, int h) {
  OverlayRect d = PlatformOverlay::dialogRect(w, h);
  const float unit = static_cast<float>(h) / 720.0f, side = 150 * unit, gap = 40 * unit;
  float left = d.x + (d.w - (kAnswers * side + (kAnswers - 1) * gap)) / 2;
  return {left + static_cast<float>(slot) * (side + gap), d.y + d.h * 0.24f, side, side};
}

void LinkGate::press(Vec2 screen, int w, int h, float pixelsPerCentimetre) {
  if (!showing_) return;
  if (PlatformOverlay::dialogCloseRect(w, h, pixelsPerCentimetre).contains(screen)) return end(Outcome::Closed);
  for (int slot = 0; slot < kAnswers; ++slot) {
    if (!answerRect(slot, w, h).contains(screen)) continue;
    if (slot != right_) return end(Outcome::Refused);
    holding_ = true;
    held_ = 0;
  }
}

void LinkGate::held(Vec2 screen, int w, int h) {
  if (holding_ && !answerRect(right_, w, h).contains(screen)) release();
}

void LinkGate::release() {
  holding_ = false;
  held_ = 0;
}

void LinkGate::update(float realDelta) {
  if (!showing_ || !holding_) return;
  // The cap keeps holdProgress() from passing 1.
  held_ = std::min(kHoldSeconds, held_ + realDelta);
  if (held_ >= kHoldSeconds) end(Outcome::Passed);
}

void LinkGate::close() {
  if (showing_) end(Outcome::Closed);
}

void LinkGate::end(Outcome outcome) {
  showing_ = false;
  holding_ = false;
  held_ = 0;
  last_ = outcome;
  static const char* kNames[] = {"", "passed", "refused", "closed"};
  Log::info(std::string("Grown-up gate: ") + kNames[static_cast<int>(outcome)]);
  // Moved into locals with showing_ already false, so a callback may call ask() again without
  // overwriting the values in use here.
  std::string address = std::move(address_);
  auto onOpened = std::move(onOpened_);
  if (outcome != Outcome::Passed) return;
  if (open_(address) && onOpened) onOpened();
}

}  // namespace eng
