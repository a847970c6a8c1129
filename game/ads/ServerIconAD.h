#pragma once
// ServerIconAD: fetches the cross-promotion adverts. When it is created it becomes `serverAdInstance` (a
// second fetcher while one lives destroys its object at once), asks `fetchURL` for the list of adverts and
// then downloads each advert's picture. Icon slots (TSIconAds) show the adverts that are ready.
//
// Without network the list is asked again after `waitTime` seconds, 1, 2, ... up to 10 s between tries; a
// failed request (no reply, an error status, a timeout) waits the same way instead of asking again at once.
// The list may be at most 1 MiB, a picture 512 KiB and 1024 x 1024 pixels (a PNG); a picture that fails
// leaves its advert hidden. With no fetchURL (content/platform.json's "crossPromotionAddress" is empty) it
// logs one line and fetches nothing. Requests run on the platform's web client; this component only waits
// for their replies a frame at a time, so the game never waits on the network.
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "game/ads/IconAd.h"

namespace vet {

class ServerIconAD : public eng::Component {
 public:
  static constexpr int kMaxPictureSide = 1024;
  static constexpr eng::WebLimits kListLimits{5000, 15000, 1 << 20, 3};
  static constexpr eng::WebLimits kPictureLimits{5000, 15000, 512 << 10, 3};
  static constexpr int kLongestWait = 10;

  // Defaults to the build's cross-promotion address.
  ServerIconAD();

  std::string fetchURL;
  std::vector<IconAd> fetchedAds;
  bool adsFetched = false;
  int waitTime = 1;
  std::vector<eng::Handle<eng::GameObject>> iconsPlacements;  // 0 and 1: the menu's places; 2: the pop-up's
  std::vector<eng::Handle<eng::GameObject>> attachedObjects;  // the slots that show an icon

  static eng::Handle<ServerIconAD> serverAdInstance;

  void onCreate() override;

  void EnableMenuIconAd() { showPlacements(0, 2, true); }
  void DisableMenuIconAd() { showPlacements(0, 2, false); }
  void EnablePopupIconAd() { showPlacements(2, 3, true); }
  void DisablePopupIconAd() { showPlacements(2, 3, false); }

 private:
  eng::Sequence GetRequest();
  eng::Sequence GetTextureForAds(std::size_t index);
  void showPlacements(std::size_t from, std::size_t to, bool show);
};

}  // namespace vet
