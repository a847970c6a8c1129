#include "game/world/FloorDepth.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(FloorDepth) {
  t.field("backScale", &FloorDepth::backScale);
  t.field("frontScale", &FloorDepth::frontScale);
}

namespace {

const eng::BoxCollider* bandOf(const FloorDepth& floor) { return floor.gameObject().getComponent<eng::BoxCollider>(); }

}  // namespace

float FloorDepth::ScaleAt(float y) const {
  const eng::BoxCollider* box = bandOf(*this);
  if (!box) return frontScale;
  eng::Bounds b = box->bounds();
  float front = b.center.y - b.extents.y, depth = 2 * b.extents.y;
  float t = depth > 0 ? std::clamp((y - front) / depth, 0.f, 1.f) : 0;
  return frontScale + (backScale - frontScale) * t;
}

bool FloorDepth::Spans(float x) const {
  const eng::BoxCollider* box = bandOf(*this);
  if (!box) return false;
  eng::Bounds b = box->bounds();
  return x >= b.center.x - b.extents.x && x <= b.center.x + b.extents.x;
}

FloorDepth* FloorDepth::Under(float x) {
  for (eng::GameObject* ground : eng::system<eng::SceneManager>().findAllWithTag(world::kGroundTag)) {
    auto* floor = ground->getComponent<FloorDepth>();
    if (floor && floor->enabled() && floor->Spans(x)) return floor;
  }
  return nullptr;
}

float FloorDepth::At(eng::Vec3 position) {
  FloorDepth* floor = Under(position.x);
  return floor ? floor->ScaleAt(position.y) : 1;
}

}  // namespace vet
