#pragma once
// TSIconAds: one icon slot, bound to the advert id `indexOfAd`. While it shows nothing it looks every second
// for that advert among the fetcher's adverts; once the advert is active and its picture ready, the slot's
// image shows it, its button calls onclick, its first child is shown and the slot joins the fetcher's
// attachedObjects. A slot that shows an advert keeps it, also when it is switched off and on again.
// The slot's object carries an Image and a Button.
#include "engine/api/Core.h"

namespace vet {

class TSIconAds : public eng::Component {
 public:
  int indexOfAd = 0;
  bool showingAd = false;
  int tempIndex = 0;

  void onEnable() override;
  void ShowAdIcon();
  void onclick();

 private:
  eng::Sequence CheckForIconAd();
  eng::Sequence WaitForAdsToBeFetched();
  void showSlot(bool show);

  bool checking_ = false;  // a CheckForIconAd sequence runs
  bool bound_ = false;     // the button's click is bound to onclick
};

}  // namespace vet
