/*
 * Carries out device requests through SDL, the interface list and a process launcher. Haptics
 * start on the first vibration and are released in the destructor, while address requests pass
 * acceptAddress before the launcher sees them. The headless flag turns off rumble, launching and
 * the display calls. update() belongs in each frame, since it reaps launched programs and
 * reapplies the screen saver wish.
 */
#include "engine/platform/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/Log.h"
#include "engine/platform/PosixProcessLauncher.h"

namespace eng {
namespace {

constexpr float kRumbleStrength = 0.75f;
constexpr Uint32 kRumbleMilliseconds = 200;

}  // namespace

DesktopDevice::DesktopDevice(bool headless, std::string applicationId, std::unique_ptr<ProcessLauncher> launcher)
    : headless_(headless),
      applicationId_(std::move(applicationId)),
      launcher_(launcher ? std::move(launcher) : std::make_unique<PosixProcessLauncher>()) {
  // This is only a starting value: setNetworkOverride(nullopt) makes even a headless device look
  // at the real interfaces.
  if (headless_) networkOverride_ = true;
}

DesktopDevice::~DesktopDevice() {
  // The haptic handle must be closed before its subsystem is shut down.
  if (haptic_) SDL_HapticClose(haptic_);
  if (hapticReady_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void DesktopDevice::vibrate() {
  if (!rumble()) Log::info("vibrate");
}

bool DesktopDevice::rumble() {
  if (headless_) return false;
  if (!hapticTried_) {
    // Set before the attempt, so a failed start is not retried on each vibration; a haptic device
    // connected later is not picked up.
    hapticTried_ = true;
    hapticReady_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (hapticReady_ && SDL_NumHaptics() > 0) {
      haptic_ = SDL_HapticOpen(0);
      // A device that opens but cannot rumble is closed and nulled, so the return below yields
      // false and vibrate() falls back to the log.
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
  }
  return haptic_ && SDL_HapticRumblePlay(haptic_, kRumbleStrength, kRumbleMilliseconds) == 0;
}

bool DesktopDevice::openAddress(const std::string& address) {
  if (!acceptAddress(address)) return false;
  if (headless_) {
    Log::info("open address: " + address);
    return true;
  }
  // One argument, straight to the program: nothing in the address can reach a shell or become an option
  // (every accepted address starts with its scheme, never with "-").
  if (!launcher_->launch({kOpener, address})) {
    Log::warning(std::string("could not start ") + kOpener + " for " + address);
    return false;
  }
  return true;
}

bool DesktopDevice::hasNetworkInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
    // getifaddrs may list an interface with no address, so the null test must come before
    // sa_family is read.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
    if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
    int family = i->ifa_addr->sa_family;
    found = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return found;
}

bool DesktopDevice::isNetworkReachable() const {
  if (networkOverride_) return *networkOverride_;
  return hasNetworkInterface();
}

void DesktopDevice::quit() {
  if (quitHandler_) quitHandler_();
}

void DesktopDevice::keepScreenAwake() {
  screenKeptAwake_ = true;
  if (!headless_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

float DesktopDevice::pixelsPerCentimetre() const {
  // A positive set density wins over the display; otherwise headless runs, or ones without SDL
  // video, pass on the unset 0, which stays 0.
  if (density_ > 0 || headless_ || !SDL_WasInit(SDL_INIT_VIDEO)) return saneDensity(density_);
  float diagonalDpi = 0;
  if (SDL_GetDisplayDPI(0, &diagonalDpi, nullptr, nullptr) != 0) return 0;
  constexpr float kCentimetresPerInch = 2.54f;
  // For example, 254 dots an inch become 100 pixels a centimetre, while 25.4 become 10, below the
  // minimum, and read as 0.
  return saneDensity(diagonalDpi / kCentimetresPerInch);
}

void DesktopDevice::update() {
  launcher_->reap();
  // The window may come up after the request; keep the wish in force.
  if (screenKeptAwake_ && !headless_ && SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsScreenSaverEnabled())
    SDL_DisableScreenSaver();
}

}  // namespace eng
