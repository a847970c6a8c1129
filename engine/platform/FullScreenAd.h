#pragma once
// FullScreenAd: the part that interstitial and rewarded adverts share. A loaded advert can be shown once;
// after show() it is no longer loaded. Events are raised from Platform::update, never from inside a call.
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdRequest.h"

namespace eng {

class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual const std::string& adUnitId() const = 0;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  // Removes the advert (closing it if it is up, without a closed event); every further call does nothing.
  virtual void destroy() = 0;

  virtual bool isLoaded() const = 0;
  virtual bool isShowing() const = 0;

  Event<> loaded;
  Event<const std::string&> failedToLoad;  // the SDK's message
  Event<> opening;                         // the advert covers the screen
  Event<const std::string&> failedToShow;  // show() was refused (not loaded, another advert is up, ...)
  Event<> closed;                          // the player closed it
};

}  // namespace eng
