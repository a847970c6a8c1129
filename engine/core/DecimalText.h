#pragma once
// DecimalText: std::from_chars for float and double, also where the standard library lacks the floating-point
// forms (the web build's libc++). Same grammar and results: an optional '-', then decimal digits with an
// optional point and exponent, or inf, infinity, nan; no leading space, no '+', no hexadecimal; the value is
// left untouched unless the result is std::errc().
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace eng {

// The stand-in, over strtod/strtof in the "C" locale (the only one the builds that use it have). Always built,
// so the desktop tests hold it to std::from_chars.
template <class T>
std::from_chars_result fromCharsOwn(const char* first, const char* last, T& value) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
  const char* p = first;
  if (p < last && *p == '-') ++p;
  if (p == last) return {first, std::errc::invalid_argument};
  const int lead = std::tolower(static_cast<unsigned char>(*p));
  if (!std::isdigit(lead) && lead != '.' && lead != 'i' && lead != 'n') return {first, std::errc::invalid_argument};
  std::string text(first, last);  // strtod reads up to a terminating zero
  // strtod would read "0x1p3" as hexadecimal; from_chars reads the "0" and stops at the 'x'.
  if (lead == '0' && p + 1 < last && std::tolower(static_cast<unsigned char>(p[1])) == 'x')
    text.resize(static_cast<std::size_t>(p - first + 1));
  char* end = nullptr;
  errno = 0;
  T v;
  if constexpr (std::is_same_v<T, float>) v = std::strtof(text.c_str(), &end);
  else v = std::strtod(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = v;
  return {stop, std::errc()};
}

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::from_chars(first, last, value);
#else
  return fromCharsOwn(first, last, value);
#endif
}

}  // namespace eng
