/*
 * Polls the shared fetcher until the slot's advert can be shown, then turns the slot on. onEnable
 * hides the slot and starts CheckForIconAd, which launches a WaitForAdsToBeFetched look each
 * second. A successful look stores the list position in tempIndex and calls ShowAdIcon, whose
 * showingAd flag ends the polling. onclick later uses the same tempIndex to find the advert.
 */
#include "game/ads/TSIconAds.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Ui.h"
#include "game/ads/ServerIconAD.h"

namespace vet {

ENG_COMPONENT(TSIconAds) {
  t.field("indexOfAd", &TSIconAds::indexOfAd);
  t.op("ShowAdIcon", &TSIconAds::ShowAdIcon);
  t.op("onclick", &TSIconAds::onclick);
}

void TSIconAds::showSlot(bool show) {
  if (auto* image = gameObject().getComponent<eng::Image>()) image->setEnabled(show);
  if (auto* button = gameObject().getComponent<eng::Button>()) button->setEnabled(show);
}

void TSIconAds::onEnable() {
  if (showingAd) return;
  showSlot(false);
  // One polling loop is enough, however often the object is enabled while it runs.
  if (checking_) return;
  checking_ = true;
  startSequence(CheckForIconAd());
}

eng::Sequence TSIconAds::CheckForIconAd() {
  while (!showingAd) {
    startSequence(WaitForAdsToBeFetched());
    // Each look acts after 0.5 s and this loop sleeps 1 s, so one look is over before the next
    // starts.
    co_await eng::WaitSeconds{1};
  }
  checking_ = false;
}

eng::Sequence TSIconAds::WaitForAdsToBeFetched() {
  co_await eng::WaitSeconds{0.5f};
  ServerIconAD* fetcher = ServerIconAD::serverAdInstance.get();
  if (showingAd || !fetcher || !fetcher->adsFetched || fetcher->fetchedAds.empty()) co_return;
  for (std::size_t i = 0; i < fetcher->fetchedAds.size(); ++i) {
    const IconAd& ad = fetcher->fetchedAds[i];
    if (ad.id == indexOfAd && ad.active && ad.ready) {
      tempIndex = static_cast<int>(i);
      ShowAdIcon();
      co_return;
    }
  }
}

void TSIconAds::ShowAdIcon() {
  ServerIconAD* fetcher = ServerIconAD::serverAdInstance.get();
  // tempIndex starts at 0, which is out of range while the list is empty, so the bounds are
  // checked here too.
  if (!fetcher || tempIndex < 0 || static_cast<std::size_t>(tempIndex) >= fetcher->fetchedAds.size()) return;
  const IconAd& ad = fetcher->fetchedAds[static_cast<std::size_t>(tempIndex)];
  if (!ad.ready) return;
  showingAd = true;
  if (auto* image = gameObject().getComponent<eng::Image>()) image->sprite = ad.spriteRunTime;
  // Binding twice would make one press call onclick twice.
  if (auto* button = gameObject().getComponent<eng::Button>(); button && !bound_) {
    button->addClick(*this, "onclick");
    bound_ = true;
  }
  showSlot(true);
  if (!gameObject().children().empty()) gameObject().child(0)->setActive(true);
  fetcher->attachedObjects.emplace_back(&gameObject());
}

void TSIconAds::onclick() {
  ServerIconAD* fetcher = ServerIconAD::serverAdInstance.get();
  if (!showingAd || !fetcher || tempIndex < 0 || static_cast<std::size_t>(tempIndex) >= fetcher->fetchedAds.size())
    return;
  fetcher->fetchedAds[static_cast<std::size_t>(tempIndex)].CallIcon();
}

}  // namespace vet
