#pragma once
// Device: the services of the device the game runs on.
#include <optional>
#include <string>

#include "engine/core/ScreenInsets.h"

namespace eng {

class Device {
 public:
  virtual ~Device() = default;

  // One short vibration.
  virtual void vibrate() = 0;
  // Opens `address` in the browser or the store. Only http, https and market addresses are opened; anything
  // else is refused with a warning. False when refused or when it could not be handed over.
  virtual bool openAddress(const std::string& address) = 0;
  // The running application's identifier ("com.example.app").
  virtual std::string applicationId() const = 0;
  // True when the device has a working network connection (or the override says so).
  virtual bool isNetworkReachable() const = 0;
  // Forces the reachability answer (tests, headless runs); nullopt asks the device again.
  virtual void setNetworkOverride(std::optional<bool> reachable) = 0;
  // Ends the game after this frame.
  virtual void quit() = 0;
  // The screen never dims or sleeps while the game runs.
  virtual void keepScreenAwake() = 0;
  virtual bool screenKeptAwake() const = 0;
  // How far a notch, rounded corners or the system's bars reach in from each edge of the screen, in screen
  // pixels (none by default). The engine asks every frame, so a device that turns or learns its insets late
  // is followed; it keeps each inset within a quarter of the screen (ScreenInsets::fittedTo).
  virtual ScreenInsets safeAreaInsets() const { return {}; }
  // How many screen pixels make a centimetre on this screen, or 0 when the device cannot tell; then the game
  // sizes by its layout's reference pixels alone (106 of 720 make a centimetre on a 6.5-inch phone).
  virtual float pixelsPerCentimetre() const { return 0; }
  // Once per frame (collects finished helper programs).
  virtual void update() {}

  // An address that may be opened: scheme http, https or market (any case) followed by "//" and more, of
  // printable ASCII without spaces, at most 2048 characters.
  static bool isOpenableAddress(const std::string& address);
  // A density a screen may have: 20 to 1000 pixels a centimetre (about 50 to 2500 dots an inch) passes as it
  // is; anything else (a display that reports nothing, or nonsense) reads as 0, unknown.
  static float saneDensity(float pixelsPerCentimetre);
  static constexpr float kMinPixelsPerCentimetre = 20, kMaxPixelsPerCentimetre = 1000;

 protected:
  // isOpenableAddress, with a warning naming the refused address (its printable part).
  static bool acceptAddress(const std::string& address);
};

}  // namespace eng
