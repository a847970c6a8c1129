/*
 * Publishes the first music object and destroys later ones as they are created.
 */
#include "game/foundation/BgSoundController.h"

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace vet {


ENG_COMPONENT(BgSoundController) {}

void BgSoundController::onCreate() {
  if (instance && instance.get() != this) {
    eng::destroy(&gameObject());
    // Returning before publish() leaves the surviving object as the instance.
    return;
  }
  publish();
  eng::Engine::get().scenes().keepAcrossLoads(gameObject());
}

}  // namespace vet
