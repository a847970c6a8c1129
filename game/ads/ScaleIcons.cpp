/*
 * Fits an object to the main camera each time it is enabled, and leaves it unchanged without one.
 */
#include "game/ads/ScaleIcons.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(ScaleIcons) {}

void ScaleIcons::onEnable() {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  // A size of 5 gives a scale of 900.
  float s = camera->orthographicSize * kScalePerSize;
  gameObject().setLocalScale({s, s, 1});
  eng::Vec3 at = gameObject().position();
  gameObject().setPosition({camera->screenToWorld({0, 0, 0}).x, at.y, at.z});
}

}  // namespace vet
