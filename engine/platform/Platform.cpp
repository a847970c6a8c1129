/*
 * Owns the device services and joins them up: the ads SDK asks the device about the network, and
 * the link gate opens its addresses through it. A tapped star travels from rateWithStars() through
 * openLink() to the gate, and update() later closes the prompt, with rating_ carrying that state
 * between frames.
 */
#include "engine/platform/Platform.h"

#include "engine/core/EngineConfig.h"
#include "engine/platform/BuiltInAdsSdk.h"
#include "engine/platform/BuiltInRatePrompt.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemServices.h"
#include "engine/platform/WebClient.h"

namespace eng {

namespace {

// Without settings the Memory stays empty. Otherwise the lambdas keep the raw pointer, so the
// settings must outlive the rate prompt.
BuiltInRatePrompt::Memory rateMemory(Settings* settings) {
  if (!settings) return {};
  return {[settings] { return settings->get(BuiltInRatePrompt::kShownDayKey); },
          [settings](int day) { settings->set(BuiltInRatePrompt::kShownDayKey, day); },
          &BuiltInRatePrompt::daysSinceEpoch};
}

}  // namespace

// Both lambdas capture `this` and read device_ when called, so they can be built before the body
// creates the device.
Platform::Platform(const EngineConfig& config, Settings* settings)
    : config_(PlatformConfig::load(config.contentDir)),
      // The SDK asks whichever device is in place at the time, so a swapped device is honoured.
      ads_(std::make_unique<BuiltInAdsSdk>([this] { return device_->isNetworkReachable(); })),
      ratePrompt_(std::make_unique<BuiltInRatePrompt>(rateMemory(settings))),
      web_(std::make_unique<WebClient>()),
      linkGate_(std::make_unique<LinkGate>(config.seed, [this](const std::string& a) { return device_->openAddress(a); })) {
  applyAdsConfig();
  device_ = makeSystemDevice(config.headless, config_.applicationId, [this] { quitRequested_ = true; });
}

Platform::~Platform() = default;

void Platform::applyAdsConfig() {
  // A swapped-in SDK of another type fails the cast and gets no cap from here.
  if (auto* builtIn = dynamic_cast<BuiltInAdsSdk*>(ads_.get())) builtIn->setFullScreenCap(config_.fullScreenCapSeconds);
}

void Platform::setConfig(PlatformConfig config) {
  config_ = std::move(config);
  applyAdsConfig();
}

void Platform::setDevice(std::unique_ptr<Device> device) { device_ = std::move(device); }
void Platform::setAds(std::unique_ptr<AdsSdk> ads) { ads_ = std::move(ads); }
void Platform::setRatePrompt(std::unique_ptr<RatePrompt> prompt) { ratePrompt_ = std::move(prompt); }

void Platform::openLink(const std::string& address, std::function<void()> onOpened) {
  if (!config_.grownUpGate) {
    if (device_->openAddress(address) && onOpened) onOpened();
    return;
  }
  linkGate_->ask(address, std::move(onOpened));
}

void Platform::rateWithStars(int stars) {
  if (!ratePrompt_->isShowing()) return;
  ratePrompt_->rate(stars);
  // Also set when the gate is off: no gate is showing then, so the next update() closes the
  // prompt.
  rating_ = true;
  openLink(config_.storeLink(config_.applicationId));
}

void Platform::update(float realDelta) {
  device_->update();
  // Runs before the check below, so a hold completed in this frame closes the prompt in the same
  // frame.
  linkGate_->update(realDelta);
  if (rating_ && !linkGate_->isShowing()) {
    rating_ = false;
    ratePrompt_->close();
  }
  ads_->update(realDelta);
}

}  // namespace eng
