/*
 * Turns input into canvas positions and has the canvas paint them, once per frame through either
 * fingers() or pointer(). Both keep a latest and a previous position: a hit shifts the latest into
 * the previous, paints a dab, then joins the two with a line. The canvas's textureNeedsUpdate
 * carries the result on to the upload and also gates the joining lines.
 */
#include "game/maskpaint/MaskStroke.h"

#include <cmath>
#include <string>

#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Ui.h"
#include "game/maskpaint/LumaroMasking.h"

namespace vet {

namespace {
int truncated(float v) { return static_cast<int>(v); }  // toward zero
}  // namespace

// Gives both lists their kFingers slots. fingers() indexes them without a size check, so this must
// run before the first touch is read.
void MaskStroke::reset() {
  fingerAt_.assign(kFingers, {});
  fingerBefore_.assign(kFingers, {});
}

void MaskStroke::fingers(LumaroMasking& canvas) {
  const eng::UiSystem& ui = eng::system<eng::UiSystem>();
  const std::vector<eng::Touch>& touches = eng::system<eng::Input>().touches();
  if (ui.selected()) return;
  for (const eng::Touch& t : touches)
    if (ui.hit(t.position)) return;
  for (const eng::Touch& t : touches) {
    const int f = t.fingerId;
    if (f < 0 || f >= kFingers) {
      if (!warnedFinger_) eng::Log::warning("Mask canvas ignores finger " + std::to_string(f) + ": only ids 0 to 19 paint");
      warnedFinger_ = true;
      continue;
    }
    const auto slot = static_cast<std::size_t>(f);
    const bool began = t.phase == eng::TouchPhase::Began;
    eng::Vec2 hit;
    if (began) {
      touching_ = true;
      if (canvas.useLockArea) {
        if (!canvas.Raycast(t.position, hit)) {
          // Ends the whole frame's touch handling, so fingers later in the list do not paint in
          // this frame either.
          wentOutside_ = true;
          return;
        }
        fingerAt_[slot] = hit;
        if (wentOutside_) {
          fingerBefore_[slot] = fingerAt_[slot];
          wentOutside_ = false;
        }
      }
    }
    if ((began || t.phase == eng::TouchPhase::Moved) && canvas.Raycast(t.position, hit)) {
      fingerBefore_[slot] = fingerAt_[slot];
      fingerAt_[slot] = hit;
      canvas.PaintAt(hit);
      canvas.textureNeedsUpdate = true;
    }
    // The slot still holds the end of this finger's previous stroke. Making both positions equal
    // keeps the new stroke from being joined to it.
    if (began) fingerBefore_[slot] = fingerAt_[slot];
    // The flag may still be set by another finger or by an upload that is waiting, so a resting
    // finger can get here too; its two positions are then equal and the line has no length.
    if (canvas.connectBrushStokes && canvas.textureNeedsUpdate) {
      if (canvas.drawMode == DrawMode::Default) canvas.DrawLine(fingerBefore_[slot], fingerAt_[slot]);
      else if (canvas.drawMode == DrawMode::CustomBrush) canvas.DrawLineWithBrush(fingerBefore_[slot], fingerAt_[slot]);
      canvas.textureNeedsUpdate = true;
      fingerBefore_[slot] = fingerAt_[slot];
    }
    lastFinger_ = slot;
  }
  // Runs once, in the first frame without touches. The slots outlive the touches, so the last
  // finger's position is still there to end the line.
  if (touching_ && touches.empty()) {
    touching_ = false;
    if (canvas.drawMode == DrawMode::ShapeLines) {
      canvas.HideLine();
      line.started = false;
      const eng::Vec2 end = fingerAt_[lastFinger_];
      canvas.DrawLine(line.firstX, line.firstY, canvas.Snapped(truncated(end.x)), canvas.Snapped(truncated(end.y)));
      canvas.textureNeedsUpdate = true;
    }
  }
}

void MaskStroke::pointer(LumaroMasking& canvas) {
  const eng::Input& input = eng::system<eng::Input>();
  eng::Vec2 screen = input.primaryPosition();
  if (canvas.isFollowObject) {
    const eng::Camera* camera = eng::Camera::main();
    if (!canvas.objectToFollow || !camera) return;
    screen = camera->worldToScreen(canvas.objectToFollow->position()).xy();
  }
  if (canvas.UiHasInput()) return;
  eng::Vec2 hit;
  if (input.primaryDown() && canvas.useLockArea && !canvas.Raycast(screen, hit)) return;
  if (input.primaryHeld()) {
    if (!canvas.Raycast(screen, hit)) {
      wentOutside_ = true;
      return;
    }
    // The shift comes before the new hit is stored. After a gap both positions become the new hit,
    // which leaves no line across the part outside.
    before_ = at_;
    at_ = hit;
    if (wentOutside_) {
      before_ = at_;
      wentOutside_ = false;
    }
    canvas.PaintAt(at_);
    canvas.textureNeedsUpdate = true;
  }
  if (input.primaryDown()) {
    if (!canvas.Raycast(screen, hit)) return;
    // On the press frame this drops the previous stroke's end, which the shift above may have put
    // into before_.
    before_ = at_;
  }
  if (canvas.connectBrushStokes && canvas.textureNeedsUpdate) {
    if (canvas.drawMode == DrawMode::Default) canvas.DrawLine(before_, at_);
    else if (canvas.drawMode == DrawMode::CustomBrush) canvas.DrawLineWithBrush(before_, at_);
    before_ = at_;
    canvas.textureNeedsUpdate = true;
  }
  if (input.primaryUp() && canvas.drawMode == DrawMode::ShapeLines) {
    line.started = false;
    canvas.HideLine();
    // Lengthens the line along its own direction. With brushSize 24 the reach is 6, so a line from
    // (0, 0) to (30, 40), of length 50, gets dx = 3 and dy = 4 and runs from (-3, -4) to (33, 44)
    // when unsnapped. A line of length 0 has no direction and is not lengthened, which also avoids
    // dividing by zero.
    const float ex = at_.x - static_cast<float>(line.firstX), ey = at_.y - static_cast<float>(line.firstY);
    const float length = std::sqrt(ex * ex + ey * ey);
    const float reach = static_cast<float>(canvas.brushSize) * 0.25f;
    const int dx = length > 0 ? truncated(ex / length * reach) : 0;
    const int dy = length > 0 ? truncated(ey / length * reach) : 0;
    canvas.DrawLine(line.firstX - dx, line.firstY - dy, canvas.Snapped(truncated(at_.x) + dx),
                    canvas.Snapped(truncated(at_.y) + dy));
    canvas.textureNeedsUpdate = true;
  }
}

}  // namespace vet
