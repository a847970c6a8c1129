/*
 * Records the destination before loading the loading screen, and clears it at launch so none
 * carries over.
 */
#include "game/foundation/LoadingRoute.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Systems.h"

namespace vet {

ENG_LAUNCH_STATE(LoadingRoute) { LoadingRoute::next.clear(); }

void LoadingRoute::GoTo(const std::string& scene) {
  next = scene;
  eng::system<eng::SceneManager>().load(kScreen);
}

}  // namespace vet
