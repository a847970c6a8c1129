#pragma once
// IconAd: one cross-promotion advert of the server's list, and the reader of that list.
//
// The list is a JSON array of flat objects: {"id": 3, "bundle_id": "com.example.app", "image_url": "...",
// "active": true, "image_link": "https://.../icon.png", "hit_link": "https://.../hit?id=3"}. Missing keys keep
// their defaults, other keys are ignored. An object whose known keys have the wrong type (an id that is no
// 32-bit integer, a string that is not a string, an active that is not true or false) gives no advert, and
// neither does one whose image_link or hit_link is set but is not an http or https address; each such object
// logs a line. A reply that is not an array gives no advert at all. At most kMaxAds adverts are kept.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Sprite;
class Texture;
}  // namespace eng

namespace vet {

struct IconAd {
  static constexpr std::size_t kMaxAds = 16;

  int id = 0;
  std::string bundle_id;
  std::string image_url;  // carried in the reply; not used
  bool active = false;
  std::string image_link;
  std::string hit_link;
  std::shared_ptr<eng::Texture> myTexture;
  bool ready = false;  // the picture is downloaded and spriteRunTime is set
  std::shared_ptr<eng::Sprite> spriteRunTime;

  // One advert from one JSON object; empty (and `error` set) when it is not one.
  static std::optional<IconAd> CreateIconFromJSON(const std::string& jsonString, std::string* error = nullptr);
  // The adverts of a whole reply, in reply order; logs what it leaves out.
  static std::vector<IconAd> ParseList(const std::string& body);

  // Opens the advertised app's store page on the store's web host (behind the grown-up gate); once it is
  // opened, reports the click to hit_link. A bundle_id that is not an application identifier opens nothing.
  void CallIcon() const;
  // The store page: <storeWebAddress>/store/apps/details?id=<bundle_id, URL-encoded>; "" without a host or
  // with a bundle_id that is not an application identifier.
  std::string StoreAddress() const;
};

}  // namespace vet
