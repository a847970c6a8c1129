/*
 * Turns a card without end by stepping an angle from 0 up to 180 and back down, imitating the
 * rotation by narrowing the x scale. facedUp_ holds the side on which the last turn ended and so
 * decides the direction and picture of the next.
 */
#include "game/gadgets/FlipImage.h"

#include <cmath>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(FlipImage) {
  t.field("faceSprite", &FlipImage::faceSprite);
  t.field("backSprite", &FlipImage::backSprite);
}

void FlipImage::onStart() {
  // Read before the first step narrows the scale; show() multiplies this width, not the current
  // one.
  width_ = gameObject().localScale().x;
  if (auto* r = gameObject().getComponent<eng::SpriteRenderer>()) r->sprite = backSprite;
  facedUp_ = false;
  startSequence(turn());
}

void FlipImage::show(int angle) {
  angle_ = angle;
  eng::Vec3 s = gameObject().localScale();
  // At 60 degrees the card has half its width and at 90 almost none, which hides the picture swap.
  // The absolute value keeps the scale from going negative past 90, which would mirror the
  // picture.
  gameObject().setLocalScale({width_ * std::abs(std::cos(static_cast<float>(angle) * 3.14159265f / 180.f)), s.y, s.z});
  // The swap needs an exact hit on 90, so kStepDegrees must divide 90: with 10 it comes at k = 9.
  if (angle == 90)
    if (auto* r = gameObject().getComponent<eng::SpriteRenderer>()) r->sprite = facedUp_ ? backSprite : faceSprite;
}

eng::Sequence FlipImage::turn() {
  for (;;) {
    for (int k = 0; k <= 180 / kStepDegrees; ++k) {
      show(facedUp_ ? 180 - k * kStepDegrees : k * kStepDegrees);
      co_await eng::WaitSeconds{kStepSeconds};
    }
    facedUp_ = !facedUp_;
  }
}

}  // namespace vet
