/*
 * Turns a height into a size factor by placing it within a band measured from the ground strip's
 * box collider. The band is computed anew on each query, so a moved or resized strip takes effect
 * at once. The static lookups walk the ground objects and put the same per-floor tests to each
 * enabled FloorDepth.
 */
#include "game/world/FloorDepth.h"

#include <algorithm>
#include <optional>

#include "engine/api/Content.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(FloorDepth) {
  t.field("backScale", &FloorDepth::backScale);
  t.field("frontScale", &FloorDepth::frontScale);
  t.field("reachAbove", &FloorDepth::reachAbove);
}

namespace {

// The band in world units: x from left to right, y from front to back; none without a box.
struct Band {
  float left, right, front, back;
};

std::optional<Band> bandOf(const FloorDepth& floor) {
  const auto* box = floor.gameObject().getComponent<eng::BoxCollider>();
  if (!box) return std::nullopt;
  eng::Bounds b = box->bounds();
  // A negative reachAbove counts as 0. A box centred at y -4 with half height 0.5 and reachAbove 2
  // gives front -4.5 and back -1.5.
  return Band{b.center.x - b.extents.x, b.center.x + b.extents.x, b.center.y - b.extents.y,
              b.center.y + b.extents.y + std::max(floor.reachAbove, 0.f)};
}

// Where floors overlap, the first match in the scene manager's order is used.
template <class Test>
FloorDepth* firstFloor(Test test) {
  for (eng::GameObject* ground : eng::system<eng::SceneManager>().findAllWithTag(world::kGroundTag)) {
    auto* floor = ground->getComponent<FloorDepth>();
    if (floor && floor->enabled() && test(*floor)) return floor;
  }
  return nullptr;
}

}  // namespace

float FloorDepth::ScaleAt(float y) const {
  std::optional<Band> band = bandOf(*this);
  if (!band) return frontScale;
  float depth = band->back - band->front;
  // A band without depth gives 0, which avoids dividing by zero. In a band from -4.5 to -1.5 with
  // factors 1 and 0.75, y -3 gives t 0.5 and a factor of 0.875.
  float t = depth > 0 ? std::clamp((y - band->front) / depth, 0.f, 1.f) : 0;
  return frontScale + (backScale - frontScale) * t;
}

bool FloorDepth::Spans(float x) const {
  std::optional<Band> band = bandOf(*this);
  return band && x >= band->left && x <= band->right;
}

bool FloorDepth::Holds(eng::Vec3 position) const {
  std::optional<Band> band = bandOf(*this);
  // Spans is false without a band, so the band is not read when it is empty.
  return Spans(position.x) && position.y >= band->front && position.y <= band->back;
}

FloorDepth* FloorDepth::Under(float x) {
  return firstFloor([x](const FloorDepth& floor) { return floor.Spans(x); });
}

FloorDepth* FloorDepth::Holding(eng::Vec3 position) {
  return firstFloor([position](const FloorDepth& floor) { return floor.Holds(position); });
}

// Asks Under and not Holding, so a point above or below the band gets the clamped edge factor
// instead of 1.
float FloorDepth::At(eng::Vec3 position) {
  FloorDepth* floor = Under(position.x);
  return floor ? floor->ScaleAt(position.y) : 1;
}

}  // namespace vet
