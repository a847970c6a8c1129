#include "engine/platform/PlatformOverlay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontCache.h"

namespace eng {
namespace {

constexpr Color kBanner{0.24f, 0.48f, 0.88f, 1};   // medicine blue
constexpr Color kBannerStripe{1, 0.84f, 0.31f, 1};  // success yellow
constexpr Color kShade{0.23f, 0.18f, 0.22f, 0.85f};
constexpr Color kAdPanel{0.56f, 0.82f, 0.99f, 1};
constexpr Color kDialog{1, 0.96f, 0.88f, 1};
constexpr Color kClose{1, 0.48f, 0.42f, 1};
constexpr Color kInk{0.23f, 0.18f, 0.22f, 1};
constexpr Color kStar{1, 0.84f, 0.31f, 1};
constexpr Color kStarRim{0.8f, 0.55f, 0.1f, 1};

// Screen rectangle (bottom-left origin) to draw-list corners (top-left origin, y down).
void fill(DrawList& out, OverlayRect r, Color c, int screenHeight) {
  float top = static_cast<float>(screenHeight) - (r.y + r.h);
  float bottom = static_cast<float>(screenHeight) - r.y;
  Vertex v[4] = {{{r.x, top}, c, {0, 0}},
                 {{r.x + r.w, top}, c, {1, 0}},
                 {{r.x + r.w, bottom}, c, {1, 1}},
                 {{r.x, bottom}, c, {0, 1}}};
  out.quad(nullptr, v);
}

// A thick line from a to b (bottom-left origin).
void bar(DrawList& out, Vec2 a, Vec2 b, float thickness, Color c, int screenHeight) {
  Vec2 d = b - a;
  float len = d.length();
  if (len <= 0) return;
  Vec2 n{-d.y / len * thickness / 2, d.x / len * thickness / 2};
  float h = static_cast<float>(screenHeight);
  auto flip = [h](Vec2 p) { return Vec2{p.x, h - p.y}; };
  Vertex v[4] = {{flip(a + n), c, {0, 0}}, {flip(b + n), c, {1, 0}}, {flip(b - n), c, {1, 1}}, {flip(a - n), c, {0, 1}}};
  out.quad(nullptr, v);
}

// A line of text centred on (cx, cy) (bottom-left origin).
void label(DrawList& out, const std::string& text, int pixelSize, float cx, float cy, Color c, int screenHeight) {
  // The draw list holds raw texture pointers until the frame is drawn, so the overlay keeps its few labels.
  static std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> labels;
  static int fontsVersion = FontCache::shared().version();
  if (fontsVersion != FontCache::shared().version()) {
    labels.clear();
    fontsVersion = FontCache::shared().version();
  }
  std::shared_ptr<Texture>& t = labels[{text, pixelSize}];
  if (!t) t = FontCache::shared().render(text, pixelSize, Text::Align::Center);
  if (!t) return;
  float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
  float top = static_cast<float>(screenHeight) - (cy + h / 2), left = cx - w / 2;
  Vertex v[4] = {{{left, top}, c, {0, 0}},
                 {{left + w, top}, c, {1, 0}},
                 {{left + w, top + h}, c, {1, 1}},
                 {{left, top + h}, c, {0, 1}}};
  out.quad(t.get(), v);
}

// A five-pointed star centred on (cx, cy) (bottom-left origin), point up, as ten triangles round its centre.
void star(DrawList& out, float cx, float cy, float outer, Color c, int screenHeight) {
  constexpr int kPoints = 10;
  constexpr float kInner = 0.45f;  // inner radius over outer radius
  Vertex v[kPoints + 1];
  int indices[kPoints * 3];
  float h = static_cast<float>(screenHeight);
  v[kPoints] = {{cx, h - cy}, c, {0.5f, 0.5f}};
  for (int i = 0; i < kPoints; ++i) {
    float r = i % 2 == 0 ? outer : outer * kInner;
    float a = 3.14159265f / 2 + 3.14159265f * static_cast<float>(i) / 5;
    v[i] = {{cx + r * std::cos(a), h - (cy + r * std::sin(a))}, c, {0.5f, 0.5f}};
    indices[i * 3] = kPoints;
    indices[i * 3 + 1] = i;
    indices[i * 3 + 2] = (i + 1) % kPoints;
  }
  out.triangles(nullptr, v, kPoints + 1, indices, kPoints * 3);
}

void closeButton(DrawList& out, OverlayRect r, int screenHeight) {
  fill(out, r, kClose, screenHeight);
  float m = r.w * 0.28f;
  bar(out, {r.x + m, r.y + m}, {r.x + r.w - m, r.y + r.h - m}, r.w * 0.12f, kInk, screenHeight);
  bar(out, {r.x + m, r.y + r.h - m}, {r.x + r.w - m, r.y + m}, r.w * 0.12f, kInk, screenHeight);
}

}  // namespace

OverlayRect PlatformOverlay::bannerRect(int w, int h, ScreenInsets safe) {
  constexpr float kHeightPer720 = 50;
  const float height = std::round(kHeightPer720 * static_cast<float>(h) / 720.0f);
  return {static_cast<float>(safe.left), static_cast<float>(h - safe.top) - height,
          static_cast<float>(w - safe.left - safe.right), height};
}

OverlayRect PlatformOverlay::fullScreenCloseRect(int w, int h) {
  return {static_cast<float>(w) - 120, static_cast<float>(h) - 120, 96, 96};
}

OverlayRect PlatformOverlay::dialogRect(int w, int h) {
  float dw = std::min(640.0f, w * 0.8f), dh = std::min(400.0f, h * 0.7f);
  return {(w - dw) / 2, (h - dh) / 2, dw, dh};
}

OverlayRect PlatformOverlay::dialogCloseRect(int w, int h) {
  OverlayRect d = dialogRect(w, h);
  return {d.x + d.w - 108, d.y + d.h - 108, 96, 96};
}

namespace {

bool fullScreenAdUp(const AdsSdk& ads) { return ads.isInterstitialShowing() || ads.isRewardedShowing(); }

}  // namespace

bool PlatformOverlay::handlePress(Platform& platform, Vec2 screen) {
  AdsSdk& ads = platform.ads();
  RatePrompt& prompt = platform.ratePrompt();
  int w = Camera::screenWidth(), h = Camera::screenHeight();
  if (platform.linkGate().isShowing()) {
    platform.linkGate().press(screen, w, h);
    return true;
  }
  if (fullScreenAdUp(ads)) {
    if (fullScreenCloseRect(w, h).contains(screen)) {
      if (ads.isInterstitialShowing()) ads.closeInterstitial();
      else ads.closeRewarded();
    }
    return true;
  }
  if (prompt.isShowing()) {
    if (dialogCloseRect(w, h).contains(screen)) prompt.close();
    return true;
  }
  return ads.isBannerVisible() && bannerRect(w, h, Camera::safeArea()).contains(screen);
}

bool PlatformOverlay::handleBack(Platform& platform) {
  AdsSdk& ads = platform.ads();
  if (platform.linkGate().isShowing()) platform.linkGate().close();
  else if (ads.isInterstitialShowing()) ads.closeInterstitial();
  else if (ads.isRewardedShowing()) ads.closeRewarded();
  else if (platform.ratePrompt().isShowing()) platform.ratePrompt().close();
  else return false;
  return true;
}

void PlatformOverlay::handleRelease(Platform& platform) { platform.linkGate().release(); }

namespace {

void drawGate(const LinkGate& gate, DrawList& out, int w, int h) {
  fill(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, kShade, h);
  OverlayRect d = PlatformOverlay::dialogRect(w, h);
  fill(out, d, kDialog, h);
  label(out, "For grown-ups", 36, d.x + d.w / 2, d.y + d.h * 0.84f, kInk, h);
  label(out, "Hold the answer to " + std::to_string(gate.first()) + " + " + std::to_string(gate.second()) +
                 " for three seconds",
        26, d.x + d.w / 2, d.y + d.h * 0.70f, kInk, h);
  for (int slot = 0; slot < LinkGate::kAnswers; ++slot) {
    OverlayRect r = LinkGate::answerRect(slot, w, h);
    fill(out, r, kAdPanel, h);
    label(out, std::to_string(gate.answer(slot)), 64, r.x + r.w / 2, r.y + r.h / 2, kInk, h);
  }
  OverlayRect first = LinkGate::answerRect(0, w, h), last = LinkGate::answerRect(LinkGate::kAnswers - 1, w, h);
  float width = last.x + last.w - first.x;
  fill(out, {first.x, d.y + d.h * 0.1f, width, 16}, {kInk.r, kInk.g, kInk.b, 0.2f}, h);
  fill(out, {first.x, d.y + d.h * 0.1f, width * gate.holdProgress(), 16}, kStarRim, h);
  closeButton(out, PlatformOverlay::dialogCloseRect(w, h), h);
}

}  // namespace

void PlatformOverlay::submit(Platform& platform, DrawList& out, int w, int h) {
  const AdsSdk& ads = platform.ads();
  const RatePrompt& prompt = platform.ratePrompt();
  if (ads.isBannerVisible()) {
    OverlayRect b = bannerRect(w, h, Camera::safeArea());
    fill(out, b, kBanner, h);
    fill(out, {b.x, b.y, b.w, 6}, kBannerStripe, h);
    label(out, "Test banner advert", static_cast<int>(b.h * 0.5f), b.x + b.w / 2, b.y + b.h / 2 + 3, {1, 1, 1, 1}, h);
  }
  if (fullScreenAdUp(ads)) {
    fill(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, kShade, h);
    fill(out, {w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f}, kAdPanel, h);
    label(out, ads.isRewardedShowing() ? "Test rewarded advert" : "Test advert", 56, w / 2.0f, h * 0.55f, kInk, h);
    label(out, "Tap the red button to go back", 30, w / 2.0f, h * 0.42f, kInk, h);
    closeButton(out, fullScreenCloseRect(w, h), h);
  } else if (prompt.isShowing()) {
    fill(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {kShade.r, kShade.g, kShade.b, 0.5f}, h);
    OverlayRect d = dialogRect(w, h);
    fill(out, d, kDialog, h);
    for (int i = 0; i < 5; ++i) {
      float cx = d.x + d.w * (0.2f + 0.15f * i), cy = d.y + d.h * 0.43f, r = d.w * 0.065f;
      star(out, cx, cy, r + 7, kStarRim, h);
      star(out, cx, cy, r, kStar, h);
    }
    label(out, "Do you enjoy the game?", 36, d.x + d.w / 2, d.y + d.h * 0.72f, kInk, h);
    closeButton(out, dialogCloseRect(w, h), h);
  }
  if (platform.linkGate().isShowing()) drawGate(platform.linkGate(), out, w, h);
}

}  // namespace eng
