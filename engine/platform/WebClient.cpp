/*
 * Holds the part of the web client that needs no transport: checking addresses, encoding query
 * values and publishing replies. A refused address still yields a finished request, so callers
 * handle it like a failed transfer; an accepted one goes on to send().
 */
#include "engine/platform/WebClient.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

constexpr std::size_t kMaxAddress = 2048;

bool startsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  // Only the text is lowered, so the prefix must be given in lower case.
  for (; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

void WebRequest::finish(WebReply reply) {
  reply_ = std::move(reply);
  // Stored after the reply: the release pairs with the acquire in done(), so whoever sees true
  // also sees the whole reply.
  done_.store(true, std::memory_order_release);
}

bool WebClient::isWebAddress(const std::string& address) {
  if (address.size() > kMaxAddress) return false;
  std::size_t rest;
  if (startsWithNoCase(address, "https://")) rest = 8;
  else if (startsWithNoCase(address, "http://")) rest = 7;
  else return false;
  if (address.size() <= rest || address[rest] == '/') return false;
  return std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 127; });
}

std::string WebClient::urlEncode(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::shared_ptr<const WebRequest> WebClient::get(const std::string& address, const WebLimits& limits) {
  auto request = std::make_shared<WebRequest>();
  if (!isWebAddress(address)) {
    request->finish({false, 0, "", "not an http or https address"});
    return request;
  }
  send(request, address, limits);
  return request;
}

}  // namespace eng
