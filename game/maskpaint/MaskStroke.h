#pragma once
// MaskStroke: how the mask canvas turns fingers or the pointer into dabs and lines, one frame at a time.
//
// Fingers (touch mode): every finger 0..kFingers-1 paints where its ray hits the canvas; nothing while the UI
// has a selected control or any finger is over the UI. With connected strokes each finger's last two
// positions are joined by a line of dabs. A line being placed (shape-line mode) is drawn when the last finger
// lifts, from its first point to the last finger's last position.
//
// Pointer: the primary pointer, or the screen point of the canvas's followed object; nothing while the UI has
// the pointer. Painting runs while the pointer is held over the canvas; with connected strokes the last two
// positions are joined; a line being placed is drawn on release, lengthened by a quarter of the brush size
// at each end.
//
// A stroke that leaves the canvas starts afresh where it comes back (no line across the gap). With the lock
// area a stroke begins only on the canvas. Positions are canvas pixels (see LumaroMasking).
#include <cstddef>
#include <vector>

#include "engine/api/Core.h"

namespace vet {

class LumaroMasking;

class MaskStroke {
 public:
  static constexpr int kFingers = 20;  // finger ids 0..19 paint; others are ignored

  // The line being placed in shape-line mode: its first point, once started.
  struct Line {
    bool started = false;
    int firstX = 0, firstY = 0;
  };

  void reset();  // forgets every finger's positions
  void fingers(LumaroMasking& canvas);
  void pointer(LumaroMasking& canvas);

  Line line;

 private:
  eng::Vec2 at_, before_;  // the pointer's last two positions
  std::vector<eng::Vec2> fingerAt_, fingerBefore_;
  bool touching_ = false, wentOutside_ = false;
  bool warnedFinger_ = false;
  std::size_t lastFinger_ = 0;  // the finger processed last, whose position ends a line in touch mode
};

}  // namespace vet
