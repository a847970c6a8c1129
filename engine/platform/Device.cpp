/*
 * Holds the checks that devices share for addresses and screen density. acceptAddress asks
 * isOpenableAddress and, on refusal, logs a cleaned and shortened copy of the text. Density
 * outside the allowed range becomes 0.
 */
#include "engine/platform/Device.h"

#include <string_view>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr std::size_t kMaxAddressLength = 2048;

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    // Only the text is lowered, so the prefix must be given in lower case.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Refused addresses come from outside; keep control characters out of the log.
std::string printable(const std::string& text) {
  // The cut to 200 characters bounds the log line, however long the refused address is.
  std::string out = text.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
  return out;
}

}  // namespace

float Device::saneDensity(float pixelsPerCentimetre) {
  const bool sane = pixelsPerCentimetre >= kMinPixelsPerCentimetre && pixelsPerCentimetre <= kMaxPixelsPerCentimetre;
  return sane ? pixelsPerCentimetre : 0;  // NaN fails both comparisons
}

bool Device::isOpenableAddress(const std::string& address) {
  if (address.size() > kMaxAddressLength) return false;
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  for (std::string_view scheme : {"http://", "https://", "market://"})
    if (startsWithNoCase(address, scheme)) return address.size() > scheme.size();
  return false;
}

bool Device::acceptAddress(const std::string& address) {
  if (isOpenableAddress(address)) return true;
  Log::warning("refused to open address: " + printable(address));
  return false;
}

}  // namespace eng
