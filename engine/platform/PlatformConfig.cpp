/*
 * Turns the platform file into a PlatformConfig and builds store links from it. load() reads the
 * text and hands it to parse(), which starts from the defaults and overwrites a field only when
 * its key is present and valid, so one bad value costs that value and not the rest. storeLink()
 * relies on isApplicationId() to vet what it appends.
 */
#include "engine/platform/PlatformConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Plain comparisons do not depend on the locale and accept negative char values, which
// std::isalpha does not.
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A missing key is silent and a wrong type warns; in both cases `out` keeps what it had.
void readString(const nlohmann::json& object, const char* key, std::string& out, const std::string& source) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_string()) out = it->get<std::string>();
  else Log::warning(source + ": \"" + key + "\" must be a string");
}

void readStrings(const nlohmann::json& object, const char* key, std::vector<std::string>& out,
                 const std::string& source) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // Each element is checked before the conversion, which would throw on a non-string. The list is
  // replaced whole or left alone: ["a", 1] changes nothing.
  bool ok = it->is_array();
  if (ok)
    for (auto& element : *it) ok = ok && element.is_string();
  if (!ok) {
    Log::warning(source + ": \"" + key + "\" must be an array of strings");
    return;
  }
  out = it->get<std::vector<std::string>>();
}

}  // namespace

PlatformConfig PlatformConfig::load(const std::string& contentDir) {
  if (contentDir.empty()) return {};
  const std::string path = contentDir + "/platform.json";
  std::string text, why;
  if (FileRead::read(path, FileRead::kMaxTextBytes, text, why) != FileRead::Result::Ok) {
    Log::warning("platform: cannot read " + path + " (it " + why +
                 "); application identifier, addresses and ad units are empty");
    return {};
  }
  return parse(text, path);
}

PlatformConfig PlatformConfig::parse(const std::string& text, const std::string& source) {
  PlatformConfig config;
  // With exceptions off, broken JSON comes back as a discarded value, which the next check
  // catches.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::warning(source + " is not a JSON object; application identifier, addresses and ad units are empty");
    return config;
  }
  readString(root, "applicationId", config.applicationId, source);
  readString(root, "storeLinkPrefix", config.storeLinkPrefix, source);
  readString(root, "storeWebAddress", config.storeWebAddress, source);
  readString(root, "websiteAddress", config.websiteAddress, source);
  readString(root, "crossPromotionAddress", config.crossPromotionAddress, source);
  if (auto gate = root.find("grownUpGate"); gate != root.end()) {
    if (gate->is_boolean()) config.grownUpGate = gate->get<bool>();
    else Log::warning(source + ": \"grownUpGate\" must be true or false; the gate stays on");
  }
  auto ads = root.find("ads");
  if (ads != root.end() && ads->is_object()) {
    readString(*ads, "bannerUnit", config.bannerUnit, source);
    readStrings(*ads, "interstitialUnits", config.interstitialUnits, source);
    readString(*ads, "rewardedUnit", config.rewardedUnit, source);
    readString(*ads, "testRewardedUnit", config.testRewardedUnit, source);
    if (auto cap = ads->find("fullScreenCapSeconds"); cap != ads->end()) {
      // Compared as a double before narrowing to float: 180 is taken, while -1 and 90000 leave the
      // default of 0.
      if (cap->is_number() && cap->get<double>() >= 0 && cap->get<double>() <= 86400)
        config.fullScreenCapSeconds = cap->get<float>();
      else
        Log::warning(source + ": \"fullScreenCapSeconds\" must be a number of seconds from 0 to 86400; no cap");
    }
  } else if (ads != root.end()) {
    Log::warning(source + ": \"ads\" must be an object");
  }
  return config;
}

// Walks the text once, with atPartStart true while the next character must open a part.
// "com.example.app" counts three parts, "com..app" fails at the second dot, and "com.1app" fails
// at the digit.
bool PlatformConfig::isApplicationId(const std::string& id) {
  if (id.empty() || id.size() > 255) return false;
  int parts = 0;
  bool atPartStart = true;
  for (char c : id) {
    if (c == '.') {
      if (atPartStart) return false;  // empty part
      atPartStart = true;
      continue;
    }
    if (atPartStart) {
      if (!isAsciiLetter(c)) return false;
      ++parts;
      atPartStart = false;
    } else if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_') {
      return false;
    }
  }
  // atPartStart is still true after a trailing dot, so "com.example." fails here; "example" fails
  // with one part.
  return !atPartStart && parts >= 2;
}

std::string PlatformConfig::storeLink(const std::string& id) const {
  // An empty prefix gives "" too, since the bare identifier would not be a link.
  if (storeLinkPrefix.empty() || !isApplicationId(id)) return "";
  return storeLinkPrefix + id;
}

}  // namespace eng
