/*
 * Moves the object sideways once, at its start, so that its sprite fits the main camera's width.
 */
#include "game/shell/KeepInView.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(KeepInView) {}

void KeepInView::onStart() {
  const auto* art = gameObject().getComponent<eng::SpriteRenderer>();
  const eng::Camera* camera = eng::Camera::main();
  if (!art || !camera) return;
  const float middle = camera->gameObject().position().x, half = camera->halfWidth();
  const eng::Bounds drawn = art->bounds();
  float shift = 0;
  // extents.x is half the picture's width, as half is for the view. With middle 0 and half 8, a
  // picture reaching from 7 to 9 gets a shift of 8 - 9 = -1.
  if (drawn.extents.x >= half) shift = middle - drawn.center.x;
  else if (drawn.max().x > middle + half) shift = middle + half - drawn.max().x;
  else if (drawn.min().x < middle - half) shift = middle - half - drawn.min().x;
  if (shift == 0) return;
  eng::Vec3 at = gameObject().position();
  at.x += shift;
  gameObject().setPosition(at);
}

}  // namespace vet
