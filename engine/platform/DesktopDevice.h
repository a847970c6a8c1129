#pragma once
// DesktopDevice: Device on a desktop. Vibrates through SDL haptics when a haptic device is present (else logs
// "vibrate"), opens addresses with xdg-open (one argument, no shell; headless runs only log them), checks the
// network interfaces for one that is up and not loopback, and keeps the screen saver off.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/ProcessLauncher.h"

struct _SDL_Haptic;

namespace eng {

class DesktopDevice : public Device {
 public:
  // `launcher` null: PosixProcessLauncher. Headless devices start with the network overridden to reachable.
  DesktopDevice(bool headless, std::string applicationId, std::unique_ptr<ProcessLauncher> launcher = nullptr);
  ~DesktopDevice() override;

  void vibrate() override;
  bool openAddress(const std::string& address) override;
  std::string applicationId() const override { return applicationId_; }
  bool isNetworkReachable() const override;
  void setNetworkOverride(std::optional<bool> reachable) override { networkOverride_ = reachable; }
  // Calls the quit handler (the platform's, which the engine's frame loop reads).
  void quit() override;
  void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
  void keepScreenAwake() override;
  bool screenKeptAwake() const override { return screenKeptAwake_; }
  // A desktop screen has no notch: none unless set (tests; the command line's --safe-area stands in through
  // the engine's configuration instead).
  ScreenInsets safeAreaInsets() const override { return safeArea_; }
  void setSafeAreaInsets(ScreenInsets insets) { safeArea_ = insets; }
  // In a window, the display's diagonal density from SDL (of the first display), unless set; headless, only
  // what is set (0 unless set: the reference layout stands for a phone). Set values pass saneDensity too.
  float pixelsPerCentimetre() const override;
  void setPixelsPerCentimetre(float pixels) { density_ = pixels; }
  void update() override;

  // True when a network interface other than loopback is up and running with an IPv4 or IPv6 address.
  static bool hasNetworkInterface();
  // The program that opens addresses.
  static constexpr const char* kOpener = "xdg-open";

 private:
  bool rumble();

  bool headless_;
  std::string applicationId_;
  std::unique_ptr<ProcessLauncher> launcher_;
  std::function<void()> quitHandler_;
  std::optional<bool> networkOverride_;
  ScreenInsets safeArea_;
  float density_ = 0;  // set by hand; 0: ask the display (in a window)
  bool screenKeptAwake_ = false;
  bool hapticTried_ = false;
  bool hapticReady_ = false;  // the SDL haptic subsystem was started here
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace eng
