/*
 * Checks how local and world values relate along a parent chain, and what reparenting keeps. The
 * fixture builds Grand with Parent under it, which together turn by 90 degrees and scale by 2;
 * tests hang objects there and compare results within kTol. The flag of setParent decides which
 * side holds: true keeps world values and recomputes local ones, false keeps local values and lets
 * the world ones change.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using eng::GameObject;
using eng::Vec3;

constexpr float kTol = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

class TransformTest : public enginetest::EngineFixture {
 protected:
  TransformTest() {
    // A rotated, scaled and moved parent under a rotated grandparent.
    grand.setLocalPosition({-3, 1, 0});
    grand.setLocalRotation(30);
    parent.setLocalPosition({1, 2, 0});
    parent.setLocalRotation(60);
    parent.setLocalScale({2, 2, 1});
  }
  // Must be declared before parent, whose initialiser uses it; both exist before the constructor
  // body sets their values.
  GameObject& grand = object("Grand");
  GameObject& parent = *engine_.scenes().active()->createObject("Parent", &grand);
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  GameObject& p = object("P");
  p.setLocalPosition({1, 2, 0});
  p.setLocalRotation(90);
  p.setLocalScale({2, 3, 1});
  GameObject* c = engine_.scenes().active()->createObject("C", &p);
  c->setLocalPosition({1, 1, 0});
  c->setLocalRotation(30);
  c->setLocalScale({0.5f, 2, 1});
  // (1, 1) scaled to (2, 3), turned a quarter to (-3, 2), moved by (1, 2).
  expectNear(c->position(), {-2, 4, 0});
  // Turns add, 90 + 30, and scales multiply axis by axis, 0.5 * 2 and 2 * 3, with the child's own
  // turn left out.
  EXPECT_FLOAT_EQ(c->rotation(), 120);
  expectNear(c->lossyScale(), {1, 6, 1});
  expectNear(c->transformPoint({0, 0, 0}), c->position());
  expectNear(p.inverseTransformPoint(c->position()), c->localPosition());

  c->setPosition({5, -1, 0});
  expectNear(c->position(), {5, -1, 0});
  c->setRotation(10);
  EXPECT_FLOAT_EQ(c->rotation(), 10);
  // 10 - 90, not wrapped round to 280.
  EXPECT_FLOAT_EQ(c->localRotation(), -80);
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesWhenAsked) {
  GameObject& o = object("O");
  o.setLocalPosition({5, 5, 2});
  o.setLocalRotation(45);
  o.setLocalScale({3, 3, 1});

  o.setParent(&parent, true);
  EXPECT_EQ(o.parent(), &parent);
  expectNear(o.position(), {5, 5, 2});
  EXPECT_FLOAT_EQ(o.rotation(), 45);
  expectNear(o.lossyScale(), {3, 3, 1});
  // World scale 3 under a parent of world scale 2 needs a local 1.5.
  expectNear(o.localScale(), {1.5f, 1.5f, 1});

  o.setParent(nullptr, true);
  EXPECT_EQ(o.parent(), nullptr);
  expectNear(o.localPosition(), {5, 5, 2});
  EXPECT_FLOAT_EQ(o.localRotation(), 45);
  expectNear(o.localScale(), {3, 3, 1});
  EXPECT_EQ(o.scene(), engine_.scenes().active());
  EXPECT_EQ(engine_.scenes().active()->roots().back().get(), &o) << "back among the roots";
}

TEST_F(TransformTest, ReparentingKeepsLocalValuesOtherwise) {
  GameObject& o = object("O");
  o.setLocalPosition({1, 0, 0});
  o.setLocalRotation(10);
  o.setParent(&parent, false);
  EXPECT_EQ(o.localPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(o.localRotation(), 10);
  EXPECT_FLOAT_EQ(o.rotation(), 100);
  // With Parent at about (-3.13, 3.23), the point (1, 0) is doubled, turned to (0, 2) and lands at
  // about (-3.13, 5.23).
  expectNear(o.position(), parent.transformPoint({1, 0, 0}));
  EXPECT_EQ(parent.child(0), &o);
  EXPECT_EQ(o.path(), "Grand/Parent/O");
}

TEST_F(TransformTest, ReparentingBetweenScaledParentsAndNonUniformScale) {
  GameObject& other = object("Other");
  other.setLocalPosition({4, -2, 0});
  other.setLocalRotation(-120);
  // Unequal axes and a relative turn of 90 + 120 = 210 degrees give a skew that a per-axis scale
  // cannot hold, so only the position is compared below.
  other.setLocalScale({0.5f, 4, 1});
  GameObject* o = engine_.scenes().active()->createObject("O", &parent);
  o->setLocalPosition({0.3f, -0.7f, 1});
  Vec3 world = o->position();
  o->setParent(&other, true);
  expectNear(o->position(), world);  // positions stay exact even where scale is only approximated
  o->setParent(&parent, true);
  expectNear(o->position(), world);
}

TEST_F(TransformTest, AnObjectNeverMovesUnderItsOwnSubtree) {
  GameObject* child = engine_.scenes().active()->createObject("Child", &parent);
  // Child sits below grand, so this would close a loop without a root; the call leaves the parent
  // as it was.
  grand.setParent(child, true);
  EXPECT_EQ(grand.parent(), nullptr);
  parent.setParent(&parent, true);
  EXPECT_EQ(parent.parent(), &grand);
}

}  // namespace
