// The idle hint: after six seconds without a touch in a step that waits for the child, the tool (or tap
// target) pulses and the hand shows the move; a touch hides it and starts the clock again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// A tool resting by the bottom edge: the hand comes from above, turned, so it stays on the screen, and its
// fingertip still starts on the tool. Higher up it hangs as usual.
TEST_F(Idle, ByTheBottomEdgeTheHandComesFromAboveWithItsFingertipOnTheTool) {
  struct Case {
    float toolY;
    bool turned;
  };
  for (const Case c : {Case{-4.2f, true}, Case{-1.0f, false}}) {
    SCOPED_TRACE("tool at y " + std::to_string(c.toolY));
    tool->setPosition({5, c.toolY, 0});
    IdleHint::WaitForDrag(tool, target);
    for (int i = 0; i < 7 * 60 && !handShown(); ++i) frames();
    ASSERT_TRUE(handShown());
    EXPECT_NEAR(hand->rotation(), c.turned ? IdleHint::kTurnedDegrees : 0, 0.01f);
    const float a = hand->rotation() * eng::kDegToRad;
    const Vec3 tip{hint->HandTip.x * std::cos(a) - hint->HandTip.y * std::sin(a),
                   hint->HandTip.x * std::sin(a) + hint->HandTip.y * std::cos(a), 0};
    expectNear(hand->position() + tip, {5, c.toolY, 0}, 0.15f);  // one frame of the glide away
    EXPECT_GT(hand->position().y - std::abs(tip.y), -5.0f) << "the whole hand is above the bottom edge";
    IdleHint::Stop();
  }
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
