#pragma once
// Whole numbers from content, scripts and stored files, taken only when they fit: a value outside the
// target type's range must be rejected, not wrapped (and converting an out-of-range double is undefined).
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace eng {

// `v` as a T when it is finite, has no fraction and lies inside T's range.
template <class T>
std::optional<T> wholeNumber(double v) {
  if (!std::isfinite(v) || std::floor(v) != v) return std::nullopt;
  // max() + 1 is a power of two, exact as a double even where max() itself is not.
  constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double high = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
  if (v < low || v >= high) return std::nullopt;
  return static_cast<T>(v);
}

// A JSON number as a T under the same rule; with `allowWrittenFraction` false "3.0" is refused like "3.5".
template <class T>
std::optional<T> wholeNumber(const nlohmann::json& j, bool allowWrittenFraction = true) {
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    return std::in_range<T>(u) ? std::optional<T>(static_cast<T>(u)) : std::nullopt;
  }
  if (j.is_number_integer()) {
    auto s = j.get<std::int64_t>();
    return std::in_range<T>(s) ? std::optional<T>(static_cast<T>(s)) : std::nullopt;
  }
  if (allowWrittenFraction && j.is_number_float()) return wholeNumber<T>(j.get<double>());
  return std::nullopt;
}

}  // namespace eng
