/*
 * Each update puts the first child back at local position zero; further children are left alone.
 */
#include "game/containers/ForSettingClothesInCenter.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"

namespace vet {

ENG_COMPONENT(ForSettingClothesInCenter) {}

void ForSettingClothesInCenter::onUpdate() {
  if (gameObject().childCount() > 0) gameObject().child(0)->setLocalPosition({0, 0, 0});
}

}  // namespace vet
