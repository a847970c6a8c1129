// The joint chain that reaches for a target: reachable targets met, far ones stretched toward, limits kept.
#include <cmath>

#include "AnimWorld.h"
#include "engine/anim/IkChain.h"

namespace animtest {
namespace {

using eng::Vec2;
using eng::Vec3;

// Two bones of 2 and 1.5 units from a root at the origin, lying along +x; the tip at the second bone's end.
class IkChainTest : public AnimWorld {
 protected:
  IkChainTest() {
    root = &object("Lower");
    upper = &object("Upper", root);
    upper->setLocalPosition({2, 0, 0});
    tip = &object("Tip", upper);
    tip->setLocalPosition({1.5f, 0, 0});
    goal = &object("Target");
    chain = object("Arm").addComponent<eng::IkChain>();
    chain->joints = {root, upper};
    chain->tip = tip;
    chain->target = goal;
  }
  float distance() const { return (tip->position() - goal->position()).length(); }

  eng::GameObject *root, *upper, *tip, *goal;
  eng::IkChain* chain;
};

TEST_F(IkChainTest, ReachableTargetsAreMetWithTheElbowBentEitherWay) {
  const Vec3 targets[] = {{3.5f, 0, 0}, {0.5f, 2, 0}, {-2, 1, 0}, {1, -1.5f, 0}, {0, 0.6f, 0}, {-3, -1, 0}};
  for (Vec3 at : targets) {
    goal->setPosition(at);
    EXPECT_TRUE(chain->solve()) << at.x << "," << at.y;
    EXPECT_LE(distance(), chain->tolerance) << at.x << "," << at.y;
  }
}

TEST_F(IkChainTest, AFarTargetStretchesTheChainTowardItAndTheChainFollowsEveryFrame) {
  goal->setPosition({0, 10, 0});
  frames(1);
  EXPECT_NEAR(tip->position().x, 0, 0.05f);
  EXPECT_NEAR(tip->position().y, 3.5f, 0.05f);
  goal->setPosition({-1, -1, 0});
  frames(1);
  EXPECT_LE(distance(), chain->tolerance);
}

TEST_F(IkChainTest, LimitsHoldWhateverTheTarget) {
  chain->limits = {{30, 150}, {-120, 120}};  // the root points upward, the elbow never folds flat
  for (Vec3 at : {Vec3{0, -3, 0}, Vec3{3, -0.5f, 0}, Vec3{-0.2f, 1, 0}, Vec3{-3, 0, 0}, Vec3{2, 2, 0}}) {
    goal->setPosition(at);
    chain->solve();
    EXPECT_GE(root->localRotation(), 30 - 1e-3f);
    EXPECT_LE(root->localRotation(), 150 + 1e-3f);
    EXPECT_GE(upper->localRotation(), -120 - 1e-3f);
    EXPECT_LE(upper->localRotation(), 120 + 1e-3f);
  }
  goal->setPosition({2, 2, 0});  // within the limits: still met
  EXPECT_TRUE(chain->solve());
}

TEST_F(IkChainTest, AnAngleIsTakenIntoItsRangeOrToTheNearerEnd) {
  chain->limits = {{150, 210}, {-45, 45}};
  struct Case {
    std::size_t joint;
    float in, out;
  } cases[] = {
      {0, 180, 180}, {0, -170, 190}, {0, 200, 200}, {0, 90, 150}, {0, -90, 210}, {0, -20, 210},
      {1, 30, 30},   {1, 400, 40},   {1, 90, 45},   {1, -60, -45}, {1, 200, -45}, {2, 190, -170},
  };
  for (const Case& c : cases) EXPECT_NEAR(chain->limited(c.joint, c.in), c.out, 1e-3f) << c.joint << " " << c.in;
}

}  // namespace
}  // namespace animtest
