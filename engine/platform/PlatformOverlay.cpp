/*
 * Draws the banner, the full-screen advert, the rate prompt and the link gate, and routes presses
 * and the back key to them. The rectangle functions hold the layout for both drawing and hit
 * tests, so the two agree as long as submit() gets the camera's screen size. Rectangles count y
 * upwards from the bottom, and the drawing helpers flip it when they make vertices. Presses go to
 * the gate first, then the advert, the prompt and the banner; submit() draws from the banner up to
 * the gate, so the topmost layer is the one that answers.
 */
#include "engine/platform/PlatformOverlay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/Device.h"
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
constexpr Color kShade{0.23f, 0.18f, 0.22f, 0.6f};
constexpr Color kAdPanel{0.56f, 0.82f, 0.99f, 1};
constexpr Color kAdRim{0.36f, 0.64f, 0.93f, 1};
constexpr Color kSun{1, 0.84f, 0.31f, 1};
constexpr Color kHill{0.55f, 0.83f, 0.55f, 1};
constexpr Color kDialog{1, 0.96f, 0.88f, 1};
constexpr Color kDialogRim{0.98f, 0.8f, 0.6f, 1};
constexpr Color kAnswer{0.7f, 0.88f, 1, 1};
constexpr Color kClose{1, 0.56f, 0.5f, 1};
constexpr Color kCloseRim{1, 1, 1, 1};
constexpr Color kInk{0.23f, 0.18f, 0.22f, 1};
constexpr Color kStar{1, 0.84f, 0.31f, 1};
constexpr Color kStarDim{0.93f, 0.88f, 0.8f, 1};
constexpr Color kStarRim{0.8f, 0.55f, 0.1f, 1};
constexpr float kPi = 3.14159265f;

// Sizes are in pixels of the 1280 x 720 layout, times the screen's height over 720.
float unit(int screenHeight) { return static_cast<float>(screenHeight) / 720.0f; }

// Screen rectangle (bottom-left origin) to draw-list corners (top-left origin, y down).
void fill(DrawList& out, OverlayRect r, Color c, int screenHeight) {
  // On a screen 720 high, a rectangle at y 100 and 50 high gets top 570 and bottom 620.
  float top = static_cast<float>(screenHeight) - (r.y + r.h);
  float bottom = static_cast<float>(screenHeight) - r.y;
  Vertex v[4] = {{{r.x, top}, c, {0, 0}},
                 {{r.x + r.w, top}, c, {1, 0}},
                 {{r.x + r.w, bottom}, c, {1, 1}},
                 {{r.x, bottom}, c, {0, 1}}};
  out.quad(nullptr, v);
}

// A rectangle with round corners of `radius` (bottom-left origin), as a fan round its centre.
void rounded(DrawList& out, OverlayRect r, float radius, Color c, int screenHeight) {
  constexpr int kArc = 8;  // segments a corner
  // Above half the shorter side the corner centres would cross over and the outline would fold
  // into itself.
  radius = std::min(radius, std::min(r.w, r.h) / 2);
  const float h = static_cast<float>(screenHeight);
  std::vector<Vertex> v;
  v.push_back({{r.x + r.w / 2, h - (r.y + r.h / 2)}, c, {0.5f, 0.5f}});
  // Top right, top left, bottom left, bottom right: the order must match the quarter turns of the
  // angle below, which starts at 0 and runs anticlockwise.
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + r.h - radius}, {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}, {r.x + r.w - radius, r.y + radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kArc; ++i) {
      // Each corner sweeps 90 degrees with both ends included, so it adds 9 points. Corner 1 at i
      // = 4 gives 135 degrees, the middle of the top-left arc.
      float a = kPi / 2 * (static_cast<float>(corner) + static_cast<float>(i) / kArc);
      Vec2 p = centres[corner] + Vec2{radius * std::cos(a), radius * std::sin(a)};
      v.push_back({{p.x, h - p.y}, c, {0.5f, 0.5f}});
    }
  std::vector<int> indices;
  // The vertices after the centre: 4 corners of 9 points make 36.
  const int rim = static_cast<int>(v.size()) - 1;
  for (int i = 0; i < rim; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    // The modulo joins the last rim point to the first: i = 35 gives index 1, which closes the
    // shape.
    indices.push_back(1 + (i + 1) % rim);
  }
  out.triangles(nullptr, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

// With the radius at half the side, the four corner centres fall together and the arcs meet as a
// full circle.
void disc(DrawList& out, Vec2 centre, float radius, Color c, int screenHeight) {
  rounded(out, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, c, screenHeight);
}

// A panel: a soft rim round a rounded face.
void panel(DrawList& out, OverlayRect r, Color face, Color rim, int screenHeight) {
  // The rim is a whole rounded shape drawn first; the face, inset by the border, then covers all
  // but its edge.
  const float u = unit(screenHeight), border = 8 * u;
  rounded(out, r, 36 * u, rim, screenHeight);
  rounded(out, {r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border}, 30 * u, face, screenHeight);
}

// A thick line from a to b (bottom-left origin).
void bar(DrawList& out, Vec2 a, Vec2 b, float thickness, Color c, int screenHeight) {
  Vec2 d = b - a;
  float len = d.length();
  // Two equal points have no direction, and the division below would be by zero.
  if (len <= 0) return;
  // Half the thickness at right angles to the line: from (0, 0) to (10, 0) at thickness 4, n is
  // (0, 2) and the band spans y from -2 to 2.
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
  // A reference into the map, so a fresh render is stored at once. A null result stays as an empty
  // entry and is tried again at the next call.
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
  // The centre takes the last slot, which leaves indices 0 to 9 for the outline in order.
  v[kPoints] = {{cx, h - cy}, c, {0.5f, 0.5f}};
  for (int i = 0; i < kPoints; ++i) {
    // Even points are tips and odd points are the notches between them.
    float r = i % 2 == 0 ? outer : outer * kInner;
    // Starts straight up and steps by 36 degrees: point 1 is a notch at 126 degrees, point 2 the
    // next tip at 162.
    float a = kPi / 2 + kPi * static_cast<float>(i) / 5;
    v[i] = {{cx + r * std::cos(a), h - (cy + r * std::sin(a))}, c, {0.5f, 0.5f}};
    indices[i * 3] = kPoints;
    indices[i * 3 + 1] = i;
    // The last triangle wraps to point 0 and closes the star.
    indices[i * 3 + 2] = (i + 1) % kPoints;
  }
  out.triangles(nullptr, v, kPoints + 1, indices, kPoints * 3);
}

// A round button with a white rim and a cross, filling the square `r`.
void closeButton(DrawList& out, OverlayRect r, int screenHeight) {
  // The press test uses the whole square, so its corners outside the drawn disc count as the
  // button as well.
  const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  const float radius = r.w / 2;
  disc(out, c, radius, kCloseRim, screenHeight);
  disc(out, c, radius * 0.86f, kClose, screenHeight);
  const float arm = radius * 0.34f, thick = radius * 0.2f;
  bar(out, {c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, thick, kCloseRim, screenHeight);
  bar(out, {c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, thick, kCloseRim, screenHeight);
}

}  // namespace

OverlayRect PlatformOverlay::bannerRect(int w, int h, ScreenInsets safe) {
  constexpr float kHeightPer720 = 50;
  // Rounded so that the banner is a whole number of pixels high: 50 at a screen height of 720, 75
  // at 1080.
  const float height = std::round(kHeightPer720 * static_cast<float>(h) / 720.0f);
  // The banner hangs from the top of the safe area: with height 720 and a top inset of 20, y is
  // 650 and its top edge is at 700.
  return {static_cast<float>(safe.left), static_cast<float>(h - safe.top) - height,
          static_cast<float>(w - safe.left - safe.right), height};
}

OverlayRect PlatformOverlay::fullScreenPanelRect(int w, int h) {
  return {w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f};
}

// The side grows with the screen but does not drop below a physical size, so the button stays easy
// to hit on dense screens. A density of 0 leaves the layout size in charge.
OverlayRect PlatformOverlay::fullScreenCloseRect(int w, int h, float pixelsPerCentimetre) {
  // Over the panel's top-right corner, so it is the one thing that stands out of the advert.
  const float side = std::max(kAdvertCloseSide * unit(h), kAdvertCloseCentimetres * pixelsPerCentimetre);
  OverlayRect p = fullScreenPanelRect(w, h);
  // 70% of the side lies over the panel and 30% beyond it: a side of 100 ends 30 pixels past the
  // panel's right and top edges.
  return {p.x + p.w - side * 0.7f, p.y + p.h - side * 0.7f, side, side};
}

OverlayRect PlatformOverlay::dialogRect(int w, int h) {
  const float u = unit(h);
  // At 1280 x 720 the layout size wins and gives 760 x 460 at (260, 130). On a narrow screen the
  // share of the width takes over: 600 wide gives 540.
  float dw = std::min(760 * u, w * 0.9f), dh = std::min(460 * u, h * 0.8f);
  return {(w - dw) / 2, (h - dh) / 2, dw, dh};
}

OverlayRect PlatformOverlay::dialogCloseRect(int w, int h, float pixelsPerCentimetre) {
  OverlayRect d = dialogRect(w, h);
  // Takes the larger of the layout and physical sizes, as the advert's button does, with a quarter
  // of the side standing out of the dialog.
  const float side = std::max(kDialogCloseSide * unit(h), kDialogCloseCentimetres * pixelsPerCentimetre);
  return {d.x + d.w - side * 0.75f, d.y + d.h - side * 0.75f, side, side};
}

OverlayRect PlatformOverlay::starRect(int star, int w, int h) {
  OverlayRect d = dialogRect(w, h);
  // Dividing by one more than the number of stars leaves at least half a star's width free at each
  // end of the row.
  const float side = std::min(kStarSide * unit(h), d.w / (kStars + 1));
  const float left = d.x + (d.w - kStars * side) / 2;
  return {left + static_cast<float>(star) * side, d.y + d.h * 0.3f, side, side};
}

namespace {

bool fullScreenAdUp(const AdsSdk& ads) { return ads.isInterstitialShowing() || ads.isRewardedShowing(); }

}  // namespace

// Returns whether the overlay took the press. Gate, advert and prompt take presses anywhere on the
// screen, even those that hit no button, while the banner takes only those on itself.
bool PlatformOverlay::handlePress(Platform& platform, Vec2 screen) {
  AdsSdk& ads = platform.ads();
  RatePrompt& prompt = platform.ratePrompt();
  int w = Camera::screenWidth(), h = Camera::screenHeight();
  const float density = platform.device().pixelsPerCentimetre();
  // Must come before the prompt: rateWithStars() leaves the prompt showing underneath the gate,
  // and a press would otherwise reach its stars.
  if (platform.linkGate().isShowing()) {
    platform.linkGate().press(screen, w, h, density);
    return true;
  }
  if (fullScreenAdUp(ads)) {
    if (fullScreenCloseRect(w, h, density).contains(screen)) {
      if (ads.isInterstitialShowing()) ads.closeInterstitial();
      else ads.closeRewarded();
    }
    return true;
  }
  if (prompt.isShowing()) {
    if (dialogCloseRect(w, h, density).contains(screen)) {
      prompt.close();
      return true;
    }
    // Slots count from 0 at the left and ratings from 1, so the leftmost star rates 1.
    for (int i = 0; i < kStars; ++i)
      if (starRect(i, w, h).contains(screen)) platform.rateWithStars(i + 1);
    return true;
  }
  return ads.isBannerVisible() && bannerRect(w, h, Camera::safeArea()).contains(screen);
}

// The close button of the topmost layer, chosen in the same order as in handlePress(). The banner
// has none, so with nothing else up the result is empty.
std::optional<OverlayRect> PlatformOverlay::closeRect(Platform& platform, int w, int h) {
  const float density = platform.device().pixelsPerCentimetre();
  if (platform.linkGate().isShowing()) return dialogCloseRect(w, h, density);
  if (fullScreenAdUp(platform.ads())) return fullScreenCloseRect(w, h, density);
  if (platform.ratePrompt().isShowing()) return dialogCloseRect(w, h, density);
  return std::nullopt;
}

// Closes one layer for each call, topmost first, and returns false when there was nothing to
// close. The banner does not count as a layer here.
bool PlatformOverlay::handleBack(Platform& platform) {
  AdsSdk& ads = platform.ads();
  if (platform.linkGate().isShowing()) platform.linkGate().close();
  else if (ads.isInterstitialShowing()) ads.closeInterstitial();
  else if (ads.isRewardedShowing()) ads.closeRewarded();
  else if (platform.ratePrompt().isShowing()) platform.ratePrompt().close();
  else return false;
  return true;
}

// Needs no check for a showing gate, because LinkGate::held() does nothing unless a hold is
// running.
void PlatformOverlay::handleHeld(Platform& platform, Vec2 screen) {
  platform.linkGate().held(screen, Camera::screenWidth(), Camera::screenHeight());
}

// Without a hold this just sets cleared fields again, so any release may be passed on.
void PlatformOverlay::handleRelease(Platform& platform) { platform.linkGate().release(); }

namespace {

void drawGate(const LinkGate& gate, float pixelsPerCentimetre, DrawList& out, int w, int h) {
  const float u = unit(h);
  fill(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, kShade, h);
  OverlayRect d = PlatformOverlay::dialogRect(w, h);
  panel(out, d, kDialog, kDialogRim, h);
  label(out, "For grown-ups", static_cast<int>(36 * u), d.x + d.w / 2, d.y + d.h * 0.86f, kInk, h);
  label(out, "Hold the answer to " + std::to_string(gate.first()) + " + " + std::to_string(gate.second()) +
                 " for three seconds",
        static_cast<int>(26 * u), d.x + d.w / 2, d.y + d.h * 0.74f, kInk, h);
  // Uses the same slots and rectangles as LinkGate::press(), so the number drawn in a square is
  // the one that a press there chooses.
  for (int slot = 0; slot < LinkGate::kAnswers; ++slot) {
    OverlayRect r = LinkGate::answerRect(slot, w, h);
    rounded(out, r, 28 * u, kAnswer, h);
    label(out, std::to_string(gate.answer(slot)), static_cast<int>(64 * u), r.x + r.w / 2, r.y + r.h / 2, kInk, h);
  }
  OverlayRect first = LinkGate::answerRect(0, w, h), last = LinkGate::answerRect(LinkGate::kAnswers - 1, w, h);
  // The progress track runs from the left edge of the first answer to the right edge of the last,
  // 530 pixels at a screen height of 720.
  const float width = last.x + last.w - first.x, track = 18 * u, y = d.y + d.h * 0.1f;
  rounded(out, {first.x, y, width, track}, track / 2, {kInk.r, kInk.g, kInk.b, 0.15f}, h);
  // The filled part is at least as long as it is high, so its round ends keep their shape at the
  // start of a hold. Halfway through, 1.5 of 3 seconds fills 265 of 530 pixels.
  if (gate.holdProgress() > 0)
    rounded(out, {first.x, y, std::max(track, width * gate.holdProgress()), track}, track / 2, kStarRim, h);
  closeButton(out, PlatformOverlay::dialogCloseRect(w, h, pixelsPerCentimetre), h);
}

// A full-screen advert a child can look at without reading: a sunny picture and the close button.
void drawAdvert(bool rewarded, float pixelsPerCentimetre, DrawList& out, int w, int h) {
  const float u = unit(h);
  fill(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, kShade, h);
  OverlayRect p = PlatformOverlay::fullScreenPanelRect(w, h);
  panel(out, p, kAdPanel, kAdRim, h);
  // The inset of 8 layout pixels matches the panel's border, so the hill lies inside the rim.
  rounded(out, {p.x + 8 * u, p.y + 8 * u, p.w - 16 * u, p.h * 0.25f}, 30 * u, kHill, h);
  disc(out, {p.x + p.w / 2, p.y + p.h * 0.58f}, 110 * u, kSun, h);
  if (rewarded) star(out, p.x + p.w / 2, p.y + p.h * 0.58f, 70 * u, {1, 1, 1, 1}, h);
  closeButton(out, PlatformOverlay::fullScreenCloseRect(w, h, pixelsPerCentimetre), h);
}

void drawRatePrompt(const RatePrompt& prompt, float pixelsPerCentimetre, DrawList& out, int w, int h) {
  const float u = unit(h);
  fill(out, {0, 0, static_cast<float>(w), static_cast<float>(h)}, kShade, h);
  OverlayRect d = PlatformOverlay::dialogRect(w, h);
  panel(out, d, kDialog, kDialogRim, h);
  label(out, "Do you enjoy the game?", static_cast<int>(36 * u), d.x + d.w / 2, d.y + d.h * 0.74f, kInk, h);
  for (int i = 0; i < PlatformOverlay::kStars; ++i) {
    OverlayRect r = PlatformOverlay::starRect(i, w, h);
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = r.w * 0.42f;
    // A larger star in the rim colour goes first and shows as an outline 6 layout pixels longer at
    // the tips.
    star(out, cx, cy, radius + 6 * u, kStarRim, h);
    // With a rating of 3, slots 0 to 2 are lit and the others stay dim.
    star(out, cx, cy, radius, i < prompt.stars() ? kStar : kStarDim, h);
  }
  closeButton(out, PlatformOverlay::dialogCloseRect(w, h, pixelsPerCentimetre), h);
}

}  // namespace

void PlatformOverlay::submit(Platform& platform, DrawList& out, int w, int h) {
  const AdsSdk& ads = platform.ads();
  const RatePrompt& prompt = platform.ratePrompt();
  const float density = platform.device().pixelsPerCentimetre();
  if (ads.isBannerVisible()) {
    OverlayRect b = bannerRect(w, h, Camera::safeArea());
    fill(out, b, kBanner, h);
    fill(out, {b.x, b.y, b.w, 6}, kBannerStripe, h);
    // Raised by 3, half the stripe's 6 pixels, which centres the text in the part above the
    // stripe.
    label(out, "Test banner advert", static_cast<int>(b.h * 0.5f), b.x + b.w / 2, b.y + b.h / 2 + 3, {1, 1, 1, 1}, h);
  }
  // An advert hides the prompt, just as handlePress() gives it the press first.
  if (fullScreenAdUp(ads)) drawAdvert(ads.isRewardedShowing(), density, out, w, h);
  else if (prompt.isShowing()) drawRatePrompt(prompt, density, out, w, h);
  // Not part of the chain above: the gate is drawn over a prompt that is still showing, and it
  // must come last to lie on top.
  if (platform.linkGate().isShowing()) drawGate(platform.linkGate(), density, out, w, h);
}

}  // namespace eng
