/*
 * Keeps the drawing's progress in the alpha of the sheet's own sprite renderer, which the contact
 * callbacks raise or lower by elapsed time. No other state is held.
 */
#include "game/gadgets/ForPaperCollision.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(ForPaperCollision) { t.field("myChangingImages", &ForPaperCollision::myChangingImages); }

void ForPaperCollision::pickPicture() {
  auto* r = gameObject().getComponent<eng::SpriteRenderer>();
  if (!r || myChangingImages.empty()) return;
  r->sprite = myChangingImages[static_cast<std::size_t>(eng::Random::index(static_cast<int>(myChangingImages.size())))];
}

void ForPaperCollision::onStart() { pickPicture(); }

void ForPaperCollision::onTriggerStay(const eng::Contact& contact) {
  auto* r = gameObject().getComponent<eng::SpriteRenderer>();
  if (!r) return;
  float dt = eng::Time::deltaTime();
  eng::GameObject& other = contact.otherObject();
  if (other.compareTag("Pencile") && r->color.a < 1) {
    // From alpha 0 a full drawing takes 4 s of contact (1 / 0.25). At 1 the test above fails, so
    // the log line appears once.
    r->color = {1, 1, 1, std::min(1.f, r->color.a + kDrawRate * dt)};
    if (r->color.a >= 1) eng::Log::info("The picture is drawn");
  } else if (other.compareTag("Eraser")) {
    if (r->color.a > 0) {
      r->color = {1, 1, 1, std::max(0.f, r->color.a - kEraseRate * dt)};
    } else {
      // Swapped only at alpha 0, where the change cannot be seen; further rubbing picks again on
      // every call.
      pickPicture();
    }
  }
}

}  // namespace vet
