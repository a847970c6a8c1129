/*
 * Recolours a sprite from a coroutine that loops while its run number is current. After a quick
 * disable and enable the old loop ends when its wait is over, so two loops do not recolour the
 * light together.
 */
#include "game/gadgets/DacingLights.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(DacingLights) { t.field("ColorToChange", &DacingLights::ColorToChange); }

void DacingLights::onEnable() { startSequence(dance(++run_)); }

eng::Sequence DacingLights::dance(unsigned run) {
  while (run == run_) {
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    // An empty list leaves the colour alone, since there is no index to pick, but the loop goes on
    // waiting.
    if (r && !ColorToChange.empty())
      r->color = ColorToChange[static_cast<std::size_t>(eng::Random::index(static_cast<int>(ColorToChange.size())))];
    co_await eng::WaitSeconds{eng::Random::range(kMinWait, kMaxWait)};
  }
}

}  // namespace vet
