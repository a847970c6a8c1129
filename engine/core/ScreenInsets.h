#pragma once
// ScreenInsets: how far in from each edge of the screen, in screen pixels, something the game does not own
// reaches: a notch, rounded corners, a camera hole or the system's gesture bar. The rest is the safe area,
// where everything a child must touch goes.
#include <algorithm>

namespace eng {

struct ScreenInsets {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const ScreenInsets&) const = default;
  bool none() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // Each inset kept between 0 and a quarter of the screen across it, so at least half of the screen stays
  // safe whatever a device reports (a screen with no safe area would strand the child).
  ScreenInsets fittedTo(int width, int height) const;
};

inline ScreenInsets ScreenInsets::fittedTo(int width, int height) const {
  auto fit = [](int inset, int span) { return std::clamp(inset, 0, std::max(0, span / 4)); };
  return {fit(left, width), fit(top, height), fit(right, width), fit(bottom, height)};
}

}  // namespace eng
