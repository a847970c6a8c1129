/*
 * Blinks a sprite through its alpha in a coroutine tied to a run number. Each enable and disable
 * raises run_, so an older coroutine ends at its next check.
 */
#include "game/gadgets/BlinkEffect.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(BlinkEffect) {}

void BlinkEffect::onEnable() { startSequence(blink(++run_)); }

eng::Sequence BlinkEffect::blink(unsigned run) {
  while (run == run_) {
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    if (r) r->color = {1, 1, 1, 0};
    co_await eng::WaitSeconds{eng::Random::range(kMinWait, kMaxWait)};
    // Checked between the waits too, or a run that was disabled while hidden would still show the
    // sprite.
    if (run != run_) co_return;
    if (r) r->color = {1, 1, 1, 1};
    co_await eng::WaitSeconds{eng::Random::range(kMinWait, kMaxWait)};
  }
}

}  // namespace vet
