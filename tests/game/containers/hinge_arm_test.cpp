// The jointed arm: its head dragged moves the arm's target, the chain follows, the head turns to its focus.
#include <cmath>

#include "../world/WorldFixture.h"
#include "engine/anim/IkChain.h"
#include "game/containers/HingeMachinesObjects.h"

namespace worldtest {
namespace {

// A two-bone arm (2 and 1.5 units) standing at (0, -2): the lower bone up, the upper one to the right, the
// head at its end with the target on it.
class HingeArm : public WorldTest {
 protected:
  HingeArm() {
    GameObject* lower = make("Lower", {0, -2, 0});
    lower->setLocalRotation(90);
    GameObject* upper = make("Upper", {2, 0, 0}, lower);
    upper->setLocalRotation(-90);
    head = make("Head", {1.5f, 0, 0}, upper);
    head->addComponent<eng::SpriteRenderer>()->sprite = sprite({1, 1});
    head->addComponent<eng::BoxCollider>()->size = {1, 1};
    target = make("Target", head->position());
    auto* chain = make("Chain")->addComponent<eng::IkChain>();
    chain->joints = {lower, upper};
    chain->tip = head;
    chain->target = target;
    arm = head->addComponent<vet::HingeMachinesObjects>();
    arm->IK_CCD = target;
    frames();
  }
  float from(Vec3 p) const { return (head->position() - p).length(); }

  GameObject *head, *target;
  vet::HingeMachinesObjects* arm;
};

TEST_F(HingeArm, TheHeadFollowsTheFingerTurnsToItsFocusAndLetsThePanGo) {
  GameObject* focus = make("Focus", {-4, -2, 0});
  arm->focusPoint = focus;
  press(head->position());
  EXPECT_TRUE(vet::CameraController::stop);
  moveTo({-1, 0.5f, 0});
  frames(40);  // held still: the head keeps turning
  EXPECT_LT(from({-1, 0.5f, 0}), 0.05f);
  const float aim = std::atan2(-2.5f, -3.f) / eng::kDegToRad;
  EXPECT_NEAR(eng::wrapDegrees(head->rotation() - aim), 0, 1);
  release();
  EXPECT_FALSE(vet::CameraController::stop);
}

TEST_F(HingeArm, WithoutAFocusPointTheHeadNeverTurnsOnItsJoint) {
  press(head->position());
  moveTo({0.5f, 0.5f, 0});
  release();
  EXPECT_LT(from({0.5f, 0.5f, 0}), 0.05f);
  EXPECT_EQ(head->localRotation(), 0);
}

TEST_F(HingeArm, APressUnderAnOpenPanelMovesNothingEvenWhenTheFingerGoesOn) {
  vet::GameManager::Instance().ForUI = true;
  const Vec3 before = target->position();
  press(head->position());
  moveTo({-1, 0, 0});
  vet::GameManager::Instance().ForUI = false;  // the panel closes under the held finger
  moveTo({-1, 1, 0});
  release();
  expectNear(target->position(), before);
  EXPECT_FALSE(vet::CameraController::stop);
}

TEST_F(HingeArm, ATargetLeftOutOfReachComesBackSoTheNextDragStartsUnderTheFinger) {
  press(head->position());
  moveTo({6, -2, 0});
  release();
  EXPECT_LT((target->position() - head->position()).length(), 0.02f);
  press(head->position());
  moveTo({3, -1.5f, 0});
  EXPECT_LT(from({3, -1.5f, 0}), 0.05f);
  release();
}

}  // namespace
}  // namespace worldtest
