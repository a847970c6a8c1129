#pragma once
// Platform: the device services, the ads SDK and the rate prompt, each behind an interface, and the build's
// platform settings (PlatformConfig). On this machine: DesktopDevice, BuiltInAdsSdk and BuiltInRatePrompt.
// Tests may swap any of them.
#include <memory>

#include "engine/platform/PlatformConfig.h"

namespace eng {

struct EngineConfig;
class Device;
class AdsSdk;
class RatePrompt;

class Platform {
 public:
  // Reads <contentDir>/platform.json.
  explicit Platform(const EngineConfig& config);
  ~Platform();

  const PlatformConfig& config() const { return config_; }
  Device& device() { return *device_; }
  AdsSdk& ads() { return *ads_; }
  RatePrompt& ratePrompt() { return *ratePrompt_; }

  void setDevice(std::unique_ptr<Device> device);
  void setAds(std::unique_ptr<AdsSdk> ads);
  void setRatePrompt(std::unique_ptr<RatePrompt> prompt);

  // Once per frame with real seconds: asynchronous work of the stand-ins completes here.
  void update(float realDelta);

  // The built-in device's quit() lands here; the engine stops after the frame that asked.
  bool quitRequested() const { return quitRequested_; }

 private:
  PlatformConfig config_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<AdsSdk> ads_;
  std::unique_ptr<RatePrompt> ratePrompt_;
  bool quitRequested_ = false;
};

}  // namespace eng
