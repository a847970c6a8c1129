/*
 * Starts from the camera's horizontal range, shrunk by the object's half width, and narrows it by
 * the buttons at the object's height.
 */
#include "game/world/FreeView.h"

#include <algorithm>

#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Ui.h"

namespace vet {

float FreeView::Span::clamp(float x) const { return std::clamp(x, lo, hi); }

FreeView::Span FreeView::at(eng::Vec2 half, float y) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return {-1e9f, 1e9f};
  float cx = camera->gameObject().position().x, w = camera->halfWidth();
  // With a view from -8 to 8, a half width of 1 leaves -7 to 7, while 10 is capped at 8 and leaves
  // the centre alone.
  Span view{cx - w + std::min(half.x, w), cx + w - std::min(half.x, w)};
  Span free = view;
  for (const eng::UiSystem::ReachableButton& button : eng::system<eng::UiSystem>().reachableButtons()) {
    const eng::ScreenRect& r = button.rect;
    eng::Vec3 low = camera->screenToWorld({r.x, r.y, 0}), high = camera->screenToWorld({r.x + r.w, r.y + r.h, 0});
    if (y + half.y <= low.y || y - half.y >= high.y) continue;
    if ((low.x + high.x) / 2 < cx)
      free.lo = std::max(free.lo, high.x + half.x);
    else
      free.hi = std::min(free.hi, low.x - half.x);
  }
  // Crossed limits mean nothing is left between the buttons.
  return free.lo <= free.hi ? free : view;
}

}  // namespace vet
