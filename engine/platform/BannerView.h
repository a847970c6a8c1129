#pragma once
// BannerView: a banner advert of the ads SDK. Events are raised from Platform::update, never from inside a
// call on the banner.
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdRequest.h"

namespace eng {

enum class BannerSize { Standard, Smart };  // Smart: the full width of the screen
enum class BannerPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual const std::string& adUnitId() const = 0;
  virtual BannerSize size() const = 0;
  virtual BannerPosition position() const = 0;

  virtual void loadAd(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Removes the banner; it raises no more events and every further call does nothing.
  virtual void destroy() = 0;

  virtual bool isLoaded() const = 0;
  // Loaded, not hidden and not destroyed: on the screen.
  virtual bool isVisible() const = 0;

  Event<> loaded;
  Event<const std::string&> failedToLoad;  // the SDK's message
  Event<> opening;                         // the player opened the advert's overlay
  Event<> closed;                          // the overlay was closed
};

}  // namespace eng
