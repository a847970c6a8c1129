#pragma once
// Strict number reading for play scripts: the whole word must be the number ("1.5x" is not 1.5).
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/DecimalText.h"

namespace eng::script_numbers {

inline std::optional<int> toInt(std::string_view text) {
  int value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

inline std::optional<float> toFloat(std::string_view text) {
  float value = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = eng::fromChars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace eng::script_numbers
