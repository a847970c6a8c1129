#pragma once
// PlatformOverlay: draws what the platform stand-ins show over the game — the test banner at the top of the
// screen, a full-screen advert with its close button, the rate-the-app dialog and the grown-up gate in front of
// links (LinkGate, drawn over everything) — and takes the presses
// meant for them. While a full-screen advert or the dialog is up it takes every press, so nothing under it
// reacts; presses on the banner are taken too (a child's tap on an advert opens nothing).
//
// Layout, in screen pixels with the origin at the bottom-left: the banner is 50 / 720 of the screen's height
// high (so it measures the same on a 16:9 and a 20:9 phone; 50 px at 720, 75 at 1080), across the safe area's
// width, just below the top inset (Camera::safeArea); the game keeps its controls out of that strip. The
// close button of the advert and of the dialog is a 96 px square in the top-right
// corner of its panel.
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
  // The pointer that pressed the overlay lifted.
  static void handleRelease(Platform& platform);
  static void submit(Platform& platform, DrawList& out, int screenWidth, int screenHeight);

  static OverlayRect bannerRect(int screenWidth, int screenHeight, ScreenInsets safeArea);
  static OverlayRect fullScreenCloseRect(int screenWidth, int screenHeight);
  static OverlayRect dialogRect(int screenWidth, int screenHeight);
  static OverlayRect dialogCloseRect(int screenWidth, int screenHeight);
};

}  // namespace eng
