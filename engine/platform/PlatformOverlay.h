#pragma once
// PlatformOverlay: draws what the platform stand-ins show over the game — the test banner at the top of the
// screen, a full-screen advert with its close button, the rate-the-app dialog and the grown-up gate in front of
// links (LinkGate, drawn over everything) — and takes the presses
// meant for them. While a full-screen advert or the dialog is up it takes every press, so nothing under it
// reacts; presses on the banner are taken too (a child's tap on an advert opens nothing).
//
// Layout, in screen pixels with the origin at the bottom-left: the banner is 50 / 720 of the screen's height
// high (so it measures the same on a 16:9 and a 20:9 phone; 50 px at 720, 75 at 1080), across the safe area's
// width, just below the top inset (Camera::safeArea); the game keeps its controls out of that strip.
// Everything else is sized in pixels of the 1280 x 720 layout times the screen height over 720 (about 106 of
// them make a centimetre on a 6.5-inch phone): the close buttons are round, the
// advert's kAdvertCloseSide across (1.5 cm and more on that phone) over its panel's top-right corner, a dialog's
// kDialogCloseSide over the dialog's; the rate dialog's five stars are kStarSide squares across its middle.
// Where the device knows its screen's density (Device::pixelsPerCentimetre), the advert's close button is also
// at least kAdvertCloseCentimetres across on the glass and a dialog's kDialogCloseCentimetres, so they hold on
// a screen denser than that phone.
// The full-screen advert carries no words: a child never has to read to leave it.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/ScreenInsets.h"

namespace eng {

class DrawList;
class Platform;

struct OverlayRect {
  float x = 0, y = 0, w = 0, h = 0;  // bottom-left origin
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class PlatformOverlay {
 public:
  // True when a press at `screen` belongs to the overlay (and closes what its close button closes).
  static bool handlePress(Platform& platform, Vec2 screen);
  // The back key went down: closes the topmost of the gate, a full-screen advert and the dialog, as their close
  // buttons do. True when one was up (the key is then the overlay's, not the game's).
  static bool handleBack(Platform& platform);
  // The pointer that pressed the overlay is still down, now at `screen` (every frame after the press).
  static void handleHeld(Platform& platform, Vec2 screen);
  // The pointer that pressed the overlay lifted.
  static void handleRelease(Platform& platform);
  static void submit(Platform& platform, DrawList& out, int screenWidth, int screenHeight);

  static constexpr float kAdvertCloseSide = 170;
  static constexpr float kAdvertCloseCentimetres = 1.5f;
  static constexpr float kDialogCloseCentimetres = 1;
  static constexpr float kDialogCloseSide = 120;
  static constexpr float kStarSide = 112;
  static constexpr int kStars = 5;

  static OverlayRect bannerRect(int screenWidth, int screenHeight, ScreenInsets safeArea);
  static OverlayRect fullScreenPanelRect(int screenWidth, int screenHeight);
  // `pixelsPerCentimetre` (of the close buttons): the screen's density (0: unknown, the layout alone sizes them).
  static OverlayRect fullScreenCloseRect(int screenWidth, int screenHeight, float pixelsPerCentimetre = 0);
  static OverlayRect dialogRect(int screenWidth, int screenHeight);
  static OverlayRect dialogCloseRect(int screenWidth, int screenHeight, float pixelsPerCentimetre = 0);
  // Star `star` (0 to 4, left to right) of the rate dialog; a press on it rates with star + 1 stars.
  static OverlayRect starRect(int star, int screenWidth, int screenHeight);
  // The close button of what is up, the topmost first (the gate, a full-screen advert, the dialog); nothing
  // when none of them is.
  static std::optional<OverlayRect> closeRect(Platform& platform, int screenWidth, int screenHeight);
};

}  // namespace eng
