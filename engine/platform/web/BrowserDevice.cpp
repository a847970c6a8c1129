#include "engine/platform/web/BrowserDevice.h"

#include <emscripten.h>

#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kVibrateMilliseconds = 200;

// A new tab without a way back to this page. A browser opens one only within a few seconds of a touch, a click
// or a key (its pop-up blocker), and a grown-up who reads the gate's sum and holds the answer for three seconds
// takes longer: then the tab opens at the next lift of a finger (the one leaving the answer), a click or a key.
// 0 when the browser refused it (a pop-up blocker that refuses even then).
EM_JS(int, browserOpenTab, (const char* address), {
  const open = (url) => {
    const tab = window.open(url, "_blank");
    if (tab) tab.opener = null;
    return tab !== null;
  };
  const url = UTF8ToString(address);
  if (!navigator.userActivation || navigator.userActivation.isActive) return open(url) ? 1 : 0;
  if (!Module.tabToOpen) {
    const later = () => {
      const waiting = Module.tabToOpen;
      Module.tabToOpen = null;
      for (const type of ["touchend", "click", "keyup"]) removeEventListener(type, later, true);
      if (waiting && !open(waiting)) console.warn("the browser did not open " + waiting);
    };
    for (const type of ["touchend", "click", "keyup"]) addEventListener(type, later, true);
  }
  Module.tabToOpen = url;
  return 1;
});

EM_JS(int, browserVibrate, (int milliseconds), {
  return typeof navigator.vibrate === "function" && navigator.vibrate(milliseconds) ? 1 : 0;
});

EM_JS(int, browserOnline, (), { return navigator.onLine ? 1 : 0; });

// The lock is let go whenever the page is hidden; the page asks again each time it comes back.
EM_JS(void, browserKeepAwake, (), {
  if (!navigator.wakeLock) return;
  const ask = () => { navigator.wakeLock.request("screen").catch(() => {}); };
  ask();
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "visible") ask(); });
});

// The canvas's pixels (the game's screen) to a CSS pixel of the page (devicePixelRatio, as the canvas was sized).
EM_JS(double, browserCanvasScale, (), {
  const canvas = Module.canvas;
  const shown = canvas.getBoundingClientRect().width;
  return shown > 0 ? canvas.width / shown : 1;
});

// The page's safe-area insets in CSS pixels, left, top, right, bottom, into OUT. The browser reports them only
// as a style: a hidden element padded by them is asked each time (a style the page does not change is not
// worked out again).
EM_JS(void, browserSafeArea, (double* out), {
  let probe = document.getElementById("safe-area-probe");
  if (!probe) {
    probe = document.createElement("div");
    probe.id = "safe-area-probe";
    probe.style.cssText = "position: fixed; visibility: hidden; pointer-events: none; padding: " +
      "env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
    document.body.appendChild(probe);
  }
  const style = getComputedStyle(probe);
  [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].forEach((css, i) => {
    HEAPF64[(out >> 3) + i] = parseFloat(css) || 0;
  });
});

// Browsers tell no screen's real size: they lay pages out in CSS pixels of about 1/160 inch on phones and
// tablets (a coarse pointer: a finger) and 1/96 inch on computers.
EM_JS(int, browserCssPixelsPerInch, (), { return matchMedia("(pointer: coarse)").matches ? 160 : 96; });

EM_JS(void, browserLeave, (), {
  if (window.vetgamePage) window.vetgamePage.leave();
});

}  // namespace

BrowserDevice::BrowserDevice(bool headless, std::string applicationId, std::function<void()> onQuit)
    : headless_(headless), applicationId_(std::move(applicationId)), onQuit_(std::move(onQuit)) {
  if (headless_) networkOverride_ = true;
}

void BrowserDevice::vibrate() {
  if (headless_ || !browserVibrate(kVibrateMilliseconds)) Log::info("vibrate");
}

bool BrowserDevice::openAddress(const std::string& address) {
  if (!acceptAddress(address)) return false;
  if (headless_) {
    Log::info("open address: " + address);
    return true;
  }
  if (!browserOpenTab(address.c_str())) {
    Log::warning("the browser did not open " + address);
    return false;
  }
  return true;
}

bool BrowserDevice::isNetworkReachable() const {
  if (networkOverride_) return *networkOverride_;
  return browserOnline() != 0;
}

ScreenInsets BrowserDevice::safeAreaInsets() const {
  if (headless_) return {};
  double css[4] = {};
  browserSafeArea(css);
  const double scale = browserCanvasScale();
  auto pixels = [scale](double inset) { return static_cast<int>(std::lround(inset * scale)); };
  return {pixels(css[0]), pixels(css[1]), pixels(css[2]), pixels(css[3])};
}

float BrowserDevice::pixelsPerCentimetre() const {
  if (headless_) return 0;
  constexpr double kCentimetresPerInch = 2.54;
  return saneDensity(static_cast<float>(browserCssPixelsPerInch() / kCentimetresPerInch * browserCanvasScale()));
}

void BrowserDevice::quit() {
  if (onQuit_) onQuit_();
  if (!headless_) browserLeave();
}

void BrowserDevice::keepScreenAwake() {
  if (screenKeptAwake_) return;
  screenKeptAwake_ = true;
  if (!headless_) browserKeepAwake();
}

}  // namespace eng
