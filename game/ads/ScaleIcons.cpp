/*
 * Fits an icon strip to the main camera each time its object is enabled, and leaves it untouched
 * without one.
 */
#include "game/ads/ScaleIcons.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace vet {

ENG_COMPONENT(ScaleIcons) {}

void ScaleIcons::onEnable() {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  // An orthographic size of 5 gives a scale of 900.
  float s = camera->orthographicSize * kScalePerSize;
  gameObject().setLocalScale({s, s, 1});
  eng::Vec3 at = gameObject().position();
  gameObject().setPosition({camera->screenToWorld({0, 0, 0}).x, at.y, at.z});
}

}  // namespace vet
