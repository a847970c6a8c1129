#pragma once
// BrowserDevice: Device in a web page. Vibrates with the browser's vibration call where there is one (else logs
// "vibrate"), opens addresses in a new tab (the same checks as the desktop; headless runs only log them; past the
// browser's few seconds after a touch, at the next lift of a finger), asks the browser whether it is online, and
// holds a screen wake lock where the browser grants one. Its safe area is the page's env(safe-area-inset-*) (the
// page asks for them with viewport-fit=cover) in the canvas's pixels; its density the browser's nominal one (a
// CSS pixel is about 1/160 inch on a phone, 1/96 on a computer).
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Device.h"

namespace eng {

class BrowserDevice : public Device {
 public:
  // Headless devices (play scripts) start with the network overridden to reachable, as on the desktop.
  BrowserDevice(bool headless, std::string applicationId, std::function<void()> onQuit);

  void vibrate() override;
  bool openAddress(const std::string& address) override;
  std::string applicationId() const override { return applicationId_; }
  bool isNetworkReachable() const override;
  void setNetworkOverride(std::optional<bool> reachable) override { networkOverride_ = reachable; }
  // A page cannot close its tab: the engine stops after this frame and the page goes back where it came from.
  void quit() override;
  void keepScreenAwake() override;
  bool screenKeptAwake() const override { return screenKeptAwake_; }
  ScreenInsets safeAreaInsets() const override;
  float pixelsPerCentimetre() const override;

 private:
  bool headless_;
  std::string applicationId_;
  std::function<void()> onQuit_;
  std::optional<bool> networkOverride_;
  bool screenKeptAwake_ = false;
};

}  // namespace eng
