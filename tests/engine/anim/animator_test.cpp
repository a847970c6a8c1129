// The state-machine animator and the named-clip player.
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimWorld.h"

namespace animtest {
namespace {

using eng::AnimationPlayer;
using eng::Animator;

// Both clips make the expected numbers easy to derive. Idle loops and moves x from 0 to 1 in one
// second, so x equals the clip time; Jump ends after 0.5 s and moves y from 0 to 2, so y is four
// times the clip time.
class AnimatorTest : public AnimWorld {
 protected:
  AnimatorTest() {
    idle = clip("anims/Idle.json", R"({ "loop": true, "length": 1, "curves": [
        { "property": "localPosition.x", "keys": [[0, 0], [1, 1]] } ] })");
    jump = clip("anims/Jump.json", R"({ "length": 0.5, "curves": [
        { "property": "localPosition.y", "keys": [[0, 0], [0.5, 2]] } ] })");
  }
  std::shared_ptr<eng::AnimationClip> idle, jump;
};

TEST_F(AnimatorTest, PlaysTheFirstClipAsIdleAndSwitchesStatesByName) {
  eng::GameObject& o = object("Lion");
  auto* animator = o.addComponent<Animator>();
  animator->clips = {idle, jump};
  // Two default frames of 0.125 s give a state time of 0.25.
  frames(2);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0.25f);

  animator->play("Jump");
  EXPECT_EQ(animator->currentState(), "Jump");
  EXPECT_EQ(animator->stateTime(), 0) << "a new state starts at its beginning";
  for (int i = 0; i < 2; ++i) {
    animator->play("Jump");  // asked for every frame, as a held instrument does
    frames(1);
  }
  // Two frames reach 0.25 s, hence y = 1. Had each play call restarted the state, only the last
  // frame would count and y would be 0.5.
  EXPECT_EQ(o.localPosition().y, 1) << "asking for the playing state does not restart it";
  // Four more frames bring the total to 0.75 s, past Jump's 0.5 s end.
  frames(4);
  EXPECT_FALSE(animator->isPlaying()) << "a non-looping state ends";
  EXPECT_EQ(animator->currentState(), "Jump") << "and holds";
  animator->play("Jump");
  EXPECT_TRUE(animator->isPlaying()) << "an ended state starts again";
  EXPECT_EQ(animator->stateTime(), 0);

  animator->play("Fly");
  EXPECT_EQ(animator->currentState(), "Jump") << "an unknown state changes nothing";
  // The fixture clears the log at construction, so the name can only come from this test's run.
  EXPECT_TRUE(eng::Log::contains("Fly"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndGameSpeedZeroStopsIt) {
  eng::GameObject& o = object("Lion");
  auto* animator = o.addComponent<Animator>();
  animator->clips = {idle};
  animator->speed = 2;
  // One frame of 0.125 s at speed 2 advances the state by 0.25 s.
  frames(1);
  EXPECT_EQ(animator->stateTime(), 0.25f);
  eng::Time::setTimeScale(0);
  frames(3);
  // The time scale is a global setting, so it is put back before the check; the next test must not
  // start with stopped time.
  eng::Time::setTimeScale(1);
  EXPECT_EQ(animator->stateTime(), 0.25f);
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndRestartsFromIdleWhenEnabled) {
  eng::GameObject& o = object("Lion");
  auto* animator = o.addComponent<Animator>();
  animator->clips = {idle, jump};
  frames(1);
  animator->play("Jump");
  frames(1);
  animator->setEnabled(false);
  frames(3);
  // Only the one frame before disabling counts; the three frames after it add nothing.
  EXPECT_EQ(animator->stateTime(), 0.125f);

  animator->setEnabled(true);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(animator->stateTime(), 0);

  // Deactivating the object differs from the case above: a play request made while it is off wins
  // over the restart from the first clip.
  o.setActive(false);
  animator->play("Jump");  // asked for while off: kept when it comes back
  o.setActive(true);
  EXPECT_EQ(animator->currentState(), "Jump");
}

TEST_F(AnimatorTest, AnAnimatorDisabledInTheSceneStartsWhenFirstEnabled) {
  eng::GameObject& o = object("Bottle");
  auto* animator = o.addComponent<Animator>();
  // Jump is listed first here, so the starting state follows list order and not the clip's name or
  // looping.
  animator->clips = {jump, idle};
  animator->setEnabled(false);
  frames(3);
  // No state is entered while disabled, and the name stays empty until the first enable.
  EXPECT_EQ(animator->currentState(), "");
  animator->setEnabled(true);
  frames(1);
  EXPECT_EQ(animator->currentState(), "Jump");
  EXPECT_EQ(animator->stateTime(), 0.125f);
}

TEST_F(AnimatorTest, PlayerPlaysNamedClipsAndLetsGoOfTheObjectWhenAClipEnds) {
  eng::GameObject& o = object("Curtain");
  auto* player = o.addComponent<AnimationPlayer>();
  player->clips = {idle, jump};
  player->playOnStart = false;
  frames(2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(o.localPosition().x, 0);

  EXPECT_TRUE(player->play("Jump"));
  EXPECT_EQ(player->clip, jump) << "the named clip becomes the current clip";
  frames(2);
  EXPECT_EQ(o.localPosition().y, 1);
  // This lands exactly on 0.5 s, the clip's end, where y must be 2 and playback stops.
  frames(2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(o.localPosition().y, 2) << "its last frame is written";
  // Moved by hand after the end: a player still writing its last frame would pull y back to 2.
  o.setLocalPosition({0, -3, 0});
  frames(1);
  EXPECT_EQ(o.localPosition().y, -3) << "an ended clip writes no more";

  // A failed lookup leaves the current clip alone, so the play call without a name starts Jump
  // again from 0.
  EXPECT_FALSE(player->play("Missing"));
  EXPECT_EQ(player->clip, jump);
  EXPECT_TRUE(player->play());
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->time(), 0);
}

TEST_F(AnimatorTest, PlayerWithPlayOnStartPlaysItsClipOrElseTheFirstOne) {
  eng::GameObject& a = object("A");
  auto* own = a.addComponent<AnimationPlayer>();
  own->clips = {idle, jump};
  // Two cases side by side: an explicit clip beats the list, and without one the first list entry
  // is used.
  own->clip = jump;
  eng::GameObject& b = object("B");
  auto* first = b.addComponent<AnimationPlayer>();
  first->clips = {idle, jump};
  frames(1);
  EXPECT_TRUE(own->isPlaying());
  EXPECT_EQ(own->clip, jump);
  EXPECT_EQ(first->clip, idle);
  // One frame of Idle, where x equals the elapsed time.
  EXPECT_EQ(b.localPosition().x, 0.125f);
}

}  // namespace
}  // namespace animtest
