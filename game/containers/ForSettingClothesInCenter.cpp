/*
 * Puts the first child back at the local origin each frame; further children are left alone.
 */
#include "game/containers/ForSettingClothesInCenter.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"

namespace vet {

ENG_COMPONENT(ForSettingClothesInCenter) {}

void ForSettingClothesInCenter::onUpdate() {
  if (gameObject().childCount() > 0) gameObject().child(0)->setLocalPosition({0, 0, 0});
}

}  // namespace vet
