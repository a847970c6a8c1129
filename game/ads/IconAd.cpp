/*
 * Turns the advert server's JSON into IconAd values and opens an advert's store page. Both readers
 * parse without exceptions and hand each object to readAd(), which accepts it or gives the first
 * reason against it. CreateIconFromJSON() passes that reason to its caller, while ParseList() logs
 * it and goes on with the next element. CallIcon() gets its address from StoreAddress(), which
 * tests bundle_id again because the fields are public and can be set without the readers.
 */
#include "game/ads/IconAd.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"

namespace vet {
namespace {

using Json = nlohmann::json;

// On false the advert may be half filled, so the caller must drop it; both callers start from a
// fresh IconAd.
bool readAd(const Json& object, IconAd& ad, std::string& error) {
  if (!object.is_object()) {
    error = "not an object";
    return false;
  }
  // A missing key counts as success and leaves the default in place.
  auto text = [&](const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) {
      error = std::string("\"") + key + "\" is not a string";
      return false;
    }
    out = it->get<std::string>();
    return true;
  };
  if (auto it = object.find("id"); it != object.end()) {
    constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min(), kHigh = std::numeric_limits<std::int32_t>::max();
    // Unsigned values are tested first, because the library counts them as integers too and a huge
    // one would turn negative when read as signed: 18446744073709551615 would become -1 and pass.
    // 2147483647 is accepted, 2147483648 is not, and 3.0 is a float and is refused.
    bool whole = it->is_number_unsigned() ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)
                 : it->is_number_integer() ? it->get<std::int64_t>() >= kLow && it->get<std::int64_t>() <= kHigh
                                           : false;
    if (!whole) {
      error = "\"id\" is not a 32-bit whole number";
      return false;
    }
    ad.id = static_cast<int>(it->get<std::int64_t>());
  }
  if (auto it = object.find("active"); it != object.end()) {
    if (!it->is_boolean()) {
      error = "\"active\" is not true or false";
      return false;
    }
    ad.active = it->get<bool>();
  }
  if (!text("bundle_id", ad.bundle_id) || !text("image_url", ad.image_url) || !text("image_link", ad.image_link) ||
      !text("hit_link", ad.hit_link))
    return false;
  // An advert whose store page cannot be built would open nothing when pressed: it is never shown.
  if (!ad.bundle_id.empty() && !eng::PlatformConfig::isApplicationId(ad.bundle_id)) {
    error = "\"bundle_id\" is not an application identifier";
    return false;
  }
  for (const std::string* link : {&ad.image_link, &ad.hit_link}) {
    if (!link->empty() && !eng::WebClient::isWebAddress(*link)) {
      error = "a link is not an http or https address";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<IconAd> IconAd::CreateIconFromJSON(const std::string& jsonString, std::string* error) {
  Json object = Json::parse(jsonString, nullptr, /*allow_exceptions=*/false);
  IconAd ad;
  std::string why;
  if (object.is_discarded()) why = "not JSON";
  else if (readAd(object, ad, why)) return ad;
  if (error) *error = why;
  return std::nullopt;
}

std::vector<IconAd> IconAd::ParseList(const std::string& body) {
  std::vector<IconAd> ads;
  Json list = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (list.is_discarded() || !list.is_array()) {
    eng::Log::warning("ServerIconAD: the advert list is not a JSON array; no icon adverts");
    return ads;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Only accepted adverts count: of 20 elements with 5 refused, 15 are kept and no limit is
    // logged. The test comes before the element is read, so a list of exactly 16 good adverts
    // gives no warning.
    if (ads.size() == kMaxAds) {
      eng::Log::warning("ServerIconAD: the list holds more than " + std::to_string(kMaxAds) +
                        " adverts; the rest are left out");
      break;
    }
    IconAd ad;
    std::string error;
    if (readAd(list[i], ad, error)) ads.push_back(std::move(ad));
    else eng::Log::warning("ServerIconAD: advert " + std::to_string(i) + " left out: " + error);
  }
  return ads;
}

std::string IconAd::StoreAddress() const {
  const std::string& host = eng::system<eng::Platform>().config().storeWebAddress;
  if (host.empty() || !eng::PlatformConfig::isApplicationId(bundle_id)) return "";
  return host + "/store/apps/details?id=" + eng::WebClient::urlEncode(bundle_id);
}

void IconAd::CallIcon() const {
  std::string address = StoreAddress();
  if (address.empty()) {
    eng::Log::warning("IconAd " + std::to_string(id) + ": no store page for \"" + bundle_id.substr(0, 100) +
                      "\"; nothing opened");
    return;
  }
  eng::Platform& platform = eng::system<eng::Platform>();
  // Copied into the callback, which therefore does not need this IconAd to exist when it runs.
  std::string hit = hit_link;
  platform.openLink(address, [&platform, hit] {
    if (!hit.empty()) platform.web().get(hit);  // the reply is not read
  });
}

}  // namespace vet
