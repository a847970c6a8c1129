#include "engine/platform/Platform.h"

#include "engine/core/EngineConfig.h"
#include "engine/platform/BuiltInAdsSdk.h"
#include "engine/platform/BuiltInRatePrompt.h"
#include "engine/platform/DesktopDevice.h"

namespace eng {

Platform::Platform(const EngineConfig& config)
    : config_(PlatformConfig::load(config.contentDir)),
      // The SDK asks whichever device is in place at the time, so a swapped device is honoured.
      ads_(std::make_unique<BuiltInAdsSdk>([this] { return device_->isNetworkReachable(); })),
      ratePrompt_(std::make_unique<BuiltInRatePrompt>()) {
  auto device = std::make_unique<DesktopDevice>(config.headless, config_.applicationId);
  device->setQuitHandler([this] { quitRequested_ = true; });
  device_ = std::move(device);
}

Platform::~Platform() = default;

void Platform::setDevice(std::unique_ptr<Device> device) { device_ = std::move(device); }
void Platform::setAds(std::unique_ptr<AdsSdk> ads) { ads_ = std::move(ads); }
void Platform::setRatePrompt(std::unique_ptr<RatePrompt> prompt) { ratePrompt_ = std::move(prompt); }

void Platform::update(float realDelta) {
  device_->update();
  ads_->update(realDelta);
}

}  // namespace eng
