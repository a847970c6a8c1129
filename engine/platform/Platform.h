#pragma once
// Platform: the device services, the ads SDK and the rate prompt, each behind an interface, and the build's
// platform settings (PlatformConfig). The device is the system's (SystemServices.h: DesktopDevice on the desktop,
// BrowserDevice in the web page); the ads SDK and rate prompt are BuiltInAdsSdk and BuiltInRatePrompt.
// Tests may swap any of them. Also the web client (plain GETs off the main thread) and the grown-up gate
// that stands before every address leaving the game.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/PlatformConfig.h"

namespace eng {

struct EngineConfig;
class Device;
class AdsSdk;
class RatePrompt;
class WebClient;
class LinkGate;
class Settings;

class Platform {
 public:
  // Reads <contentDir>/platform.json. `settings` (may be null) keeps what the rate prompt remembers across
  // launches.
  explicit Platform(const EngineConfig& config, Settings* settings = nullptr);
  ~Platform();

  const PlatformConfig& config() const { return config_; }
  Device& device() { return *device_; }
  AdsSdk& ads() { return *ads_; }
  RatePrompt& ratePrompt() { return *ratePrompt_; }
  WebClient& web() { return *web_; }
  LinkGate& linkGate() { return *linkGate_; }

  // Opens `address` in the browser or the store behind the grown-up gate (at once when the build switches
  // the gate off); `onOpened` runs only when the address was opened. Every link leaving the game goes here.
  void openLink(const std::string& address, std::function<void()> onOpened = {});
  // The rate prompt's star was tapped: the stars light, the game's store page opens behind the gate, and the
  // prompt closes once the gate has gone (passed, refused or closed).
  void rateWithStars(int stars);

  void setDevice(std::unique_ptr<Device> device);
  void setAds(std::unique_ptr<AdsSdk> ads);
  void setRatePrompt(std::unique_ptr<RatePrompt> prompt);
  // Replaces the settings read from platform.json (a command line that points at another server).
  // The built-in ads SDK takes the frequency cap from it.
  void setConfig(PlatformConfig config);

  // Once per frame with real seconds: asynchronous work of the stand-ins completes here.
  void update(float realDelta);

  // The built-in device's quit() lands here; the engine stops after the frame that asked.
  bool quitRequested() const { return quitRequested_; }

 private:
  PlatformConfig config_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<AdsSdk> ads_;
  std::unique_ptr<RatePrompt> ratePrompt_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<LinkGate> linkGate_;
  void applyAdsConfig();

  bool quitRequested_ = false;
  bool rating_ = false;  // a star was tapped: the prompt closes when the gate in front of the store has gone
};

}  // namespace eng
