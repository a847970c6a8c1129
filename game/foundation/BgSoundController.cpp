/*
 * Publishes the first music object and keeps it across scene loads; a later one destroys itself
 * before it can publish.
 */
#include "game/foundation/BgSoundController.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Systems.h"

namespace vet {


ENG_COMPONENT(BgSoundController) {}

void BgSoundController::onCreate() {
  if (instance && instance.get() != this) {
    eng::destroy(&gameObject());
    return;
  }
  publish();
  eng::system<eng::SceneManager>().keepAcrossLoads(gameObject());
}

}  // namespace vet
