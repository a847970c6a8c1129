#pragma once
// PlatformConfig: the build's platform settings from content/platform.json: the application identifier, the
// store link, the maker's addresses and the ad units. Nothing of this is built into the code.
//
//   {
//     "applicationId": "com.example.app",
//     "storeLinkPrefix": "market://details?id=",
//     "storeWebAddress": "https://store.example",
//     "websiteAddress": "https://www.example.com",
//     "crossPromotionAddress": "https://promo.example.com/ads",
//     "grownUpGate": true,
//     "ads": {
//       "bannerUnit": "...", "interstitialUnits": ["...", "..."], "rewardedUnit": "...", "testRewardedUnit": "...",
//       "fullScreenCapSeconds": 180
//     }
//   }
//
// A missing or damaged file, or a key of the wrong type, logs a warning and leaves that value empty.
#include <string>
#include <vector>

namespace eng {

struct PlatformConfig {
  std::string applicationId;
  std::string storeLinkPrefix;        // followed by an application identifier: that app's store page
  std::string storeWebAddress;        // the store's web pages (host, no trailing slash)
  std::string websiteAddress;         // the maker's website (host, no trailing slash)
  std::string crossPromotionAddress;  // the cross-promotion server's list of adverts ("" fetches nothing)
  bool grownUpGate = true;            // links leaving the game ask a grown-up first (off only for adult builds)
  std::string bannerUnit;
  std::vector<std::string> interstitialUnits;
  std::string rewardedUnit;
  std::string testRewardedUnit;       // the ads SDK's test unit for rewarded adverts
  float fullScreenCapSeconds = 0;     // at most one full-screen advert in this many seconds (0: no cap)

  // Reads `<contentDir>/platform.json`; an empty `contentDir` gives an empty configuration without a warning.
  static PlatformConfig load(const std::string& contentDir);
  // Reads the JSON text of a platform file; `source` names it in warnings.
  static PlatformConfig parse(const std::string& text, const std::string& source);

  // Letters, digits and underscores in two or more dot-separated parts, each starting with a letter.
  static bool isApplicationId(const std::string& id);
  // The store page of application `id`, or "" when `id` is not an application identifier (so that no
  // configured or scene value can bend the link into another address).
  std::string storeLink(const std::string& id) const;
};

}  // namespace eng
