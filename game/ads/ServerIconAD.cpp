/*
 * Fetches a list of adverts and their pictures in sequences that wait frame by frame. GetRequest
 * repeats until a list arrives, fills fetchedAds, starts one GetTextureForAds for each entry and
 * ends. Each picture sequence marks its own entry ready, so adverts become usable one by one and
 * in no fixed order. Slots reach the list through serverAdInstance.
 */
#include "game/ads/ServerIconAD.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"

namespace vet {

eng::Handle<ServerIconAD> ServerIconAD::serverAdInstance;

ENG_COMPONENT(ServerIconAD) {
  t.field("fetchURL", &ServerIconAD::fetchURL);
  t.field("iconsPlacements", &ServerIconAD::iconsPlacements);
  t.op("EnableMenuIconAd", &ServerIconAD::EnableMenuIconAd);
  t.op("DisableMenuIconAd", &ServerIconAD::DisableMenuIconAd);
  t.op("EnablePopupIconAd", &ServerIconAD::EnablePopupIconAd);
  t.op("DisablePopupIconAd", &ServerIconAD::DisablePopupIconAd);
}

ServerIconAD::ServerIconAD() {
  if (eng::Platform* platform = eng::Running<eng::Platform>::get())
    fetchURL = platform->config().crossPromotionAddress;
}

void ServerIconAD::onCreate() {
  if (serverAdInstance) {
    eng::destroy(&gameObject());
    return;
  }
  serverAdInstance = this;
  if (fetchURL.empty()) {
    eng::Log::info("ServerIconAD: no fetchURL set; no icon adverts");
    return;
  }
  startSequence(GetRequest());
}

// Switches the places in the half-open range [from, to), cut off at the end of the list. With only
// two places configured, the pop-up's range 2 to 3 touches nothing.
void ServerIconAD::showPlacements(std::size_t from, std::size_t to, bool show) {
  for (std::size_t i = from; i < to && i < iconsPlacements.size(); ++i)
    if (eng::GameObject* place = iconsPlacements[i].get()) place->setActive(show);
}

eng::Sequence ServerIconAD::GetRequest() {
  eng::Platform& platform = eng::system<eng::Platform>();
  for (;;) {
    if (platform.device().isNetworkReachable()) {
      auto request = platform.web().get(fetchURL, kListLimits);
      while (!request->done()) co_await eng::NextFrame{};
      const eng::WebReply& reply = request->reply();
      if (reply.ok()) {
        fetchedAds = IconAd::ParseList(reply.body);
        // The picture sequences keep an index into fetchedAds across their waits, so the list must
        // not shrink or be reordered from here on.
        for (std::size_t i = 0; i < fetchedAds.size(); ++i) startSequence(GetTextureForAds(i));
        // This says only that the list is there; pictures are still on their way, so readers must
        // check each advert's `ready` as well.
        adsFetched = true;
        eng::Log::info("ServerIconAD: " + std::to_string(fetchedAds.size()) + " adverts fetched");
        co_return;
      }
      eng::Log::warning("ServerIconAD: the advert list did not come (" +
                        (reply.transferred ? "status " + std::to_string(reply.status) : reply.error) +
                        "); next try in " + std::to_string(waitTime) + " s");
    }
    // Reached without network and after a failed reply alike. The first waits are 1, 2 and 3 s, so
    // the fourth try comes at least 6 s after the first.
    co_await eng::WaitSeconds{static_cast<float>(waitTime)};
    if (waitTime < kLongestWait) ++waitTime;
  }
}

eng::Sequence ServerIconAD::GetTextureForAds(std::size_t index) {
  const std::string what = "ServerIconAD: the picture of advert " + std::to_string(fetchedAds[index].id);
  auto request = eng::system<eng::Platform>().web().get(fetchedAds[index].image_link, kPictureLimits);
  while (!request->done()) co_await eng::NextFrame{};
  const eng::WebReply& reply = request->reply();
  if (!reply.ok()) {
    eng::Log::warning(what + " did not come (" +
                      (reply.transferred ? "status " + std::to_string(reply.status) : reply.error) + ")");
    co_return;
  }
  std::string error;
  auto texture = eng::Texture::fromPngBytes(reply.body, kMaxPictureSide, error);
  if (!texture) {
    eng::Log::warning(what + " is not shown: " + error);
    co_return;
  }
  // The reference is taken after the last wait, so it is never held while other code runs.
  IconAd& ad = fetchedAds[index];
  ad.myTexture = texture;
  ad.spriteRunTime = eng::Sprite::fromTexture(texture, {}, {0.5f, 0.5f}, 100);
  // Set last, since a slot takes spriteRunTime as soon as it sees `ready`.
  ad.ready = true;
}

}  // namespace vet
