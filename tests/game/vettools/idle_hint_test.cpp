// The idle hint: after six seconds without a touch in a step that waits for the child, the tool (or tap
// target) pulses and the hand shows the move; a touch hides it and starts the clock again.
#include <gtest/gtest.h>

#include "VetWorld.h"
#include "game/foundation/IdleHint.h"

namespace vettest {
namespace {

using vet::IdleHint;

class Idle : public VetWorld {
 protected:
  Idle() {
    GameObject* root = make("IdleHint");
    hand = make("IdleHand", {}, root);
    hint = root->addComponent<IdleHint>();
    hint->Hand = hand;
    tool = pressable("Tool", {5, -3, 0});
    target = make("Target", {-2, 1, 0});
    frames();
  }
  bool handShown() const { return hand->activeSelf(); }

  IdleHint* hint = nullptr;
  GameObject* hand = nullptr;
  GameObject* tool = nullptr;
  GameObject* target = nullptr;
};

TEST_F(Idle, AfterSixQuietSecondsTheToolPulsesAndTheHandGlidesToTheTargetUntilATouch) {
  EXPECT_FALSE(handShown());
  IdleHint::WaitForDrag(tool, target);
  seconds(5.9f);
  EXPECT_FALSE(hint->showing());
  EXPECT_FALSE(handShown());
  expectNear(tool->localScale(), {1, 1, 1});

  seconds(0.3f);
  ASSERT_TRUE(hint->showing());
  EXPECT_TRUE(handShown());
  EXPECT_GT(tool->localScale().x, 1.01f);
  seconds(IdleHint::kGlideSeconds);  // the fingertip has reached the target
  expectNear(hand->position() + hint->HandTip, target->position(), 0.05f);

  press({-6, -4, 0});  // a touch anywhere
  EXPECT_FALSE(hint->showing());
  EXPECT_FALSE(handShown());
  expectNear(tool->localScale(), {1, 1, 1});
  seconds(7);  // the finger stays down: the child is acting
  EXPECT_FALSE(hint->showing());
  release();
  seconds(6.1f);
  EXPECT_TRUE(hint->showing());

  IdleHint::Stop();
  EXPECT_FALSE(handShown());
  seconds(7);
  EXPECT_FALSE(hint->showing());
}

TEST_F(Idle, ATapTargetPulsesAndTheHandStaysAwayWhileTheScenesOwnHintShows) {
  GameObject* own = make("Hand1");
  IdleHint::WaitForTap(target, own);
  seconds(6.1f);
  EXPECT_TRUE(hint->showing());
  EXPECT_GT(target->localScale().x, 1.01f);
  EXPECT_FALSE(handShown());

  own->setActive(false);
  IdleHint::WaitForTap(target, own);
  seconds(6.1f);
  EXPECT_TRUE(handShown());
}

TEST_F(Idle, APanelThatOwnsTheInputOrAHiddenToolStopsTheClock) {
  IdleHint::WaitForDrag(tool, target);
  vet::GameManager::Instance().ForUI = true;
  seconds(7);
  EXPECT_FALSE(hint->showing());
  vet::GameManager::Instance().ForUI = false;
  tool->setActive(false);
  seconds(7);
  EXPECT_FALSE(hint->showing());
}

}  // namespace
}  // namespace vettest
