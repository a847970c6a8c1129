// Whatever transforms a scene builds (a child of a scaled child compounds past any range a file is checked
// against), the physics hands Box2D nothing it asserts on: the game goes on and such boxes touch nothing.
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

namespace physics_test {

TEST_F(PhysicsTest, PositionsSizesAndAnglesOutOfRangeNeverStopTheWorld) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    eng::Vec2 position, size;
    float rotation;
  } cases[] = {
      {"far out", {1e30f, -1e30f}, {1, 1}, 0},
      {"infinitely far", {inf, 0}, {1, 1}, 0},
      {"nowhere", {nan, nan}, {1, 1}, 0},
      {"huge", {0, 0}, {1e30f, 1e30f}, 0},
      {"no number for a size", {0, 0}, {nan, 1}, 0},
      {"an angle that is no number", {0, 0}, {1, 1}, nan},
      {"an infinite angle", {0, 0}, {1, 1}, inf},
  };
  eng::GameObject* probe = box("Probe", {0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject* o = box(c.what, c.position, c.size);
    o->setRotation(c.rotation);
    o->addComponent<eng::Rigidbody>();
    step(3);
    o->setPosition(c.position * 2);  // moved again while it lives
    step(3);
    EXPECT_TRUE(physics().raycastAll({1e30f, 0}, {1, 0}, 10).empty());
    physics().overlapPoint(c.position);
    eng::Engine::destroyImmediate(o);
    step();
  }
  EXPECT_EQ(physics().overlapPoint({0, 0}).size(), 1u) << "the ordinary box still works";
  (void)probe;
}

}  // namespace physics_test
