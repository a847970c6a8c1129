// Curves written by a playing clip, and events firing exactly once per pass.
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimWorld.h"

namespace animtest {

// Clip events name their operation as text, so these strings must match the "operation" values in
// the clips below. "Nobody" is left out of the list on purpose by one test, which needs an event
// without a receiver.
ENG_COMPONENT(AnimEventProbe) {
  t.op("Hit", &AnimEventProbe::Hit);
  t.op("Count", &AnimEventProbe::Count);
  t.op("Say", &AnimEventProbe::Say);
}

namespace {

using eng::Animator;
using eng::Vec3;

class ClipPlaybackTest : public AnimWorld {};

// One clip drives the object, its child and its grandchild, with paths taken relative to the
// object that holds the animator. Nothing calls play(): the animator starts its clip by itself.
TEST_F(ClipPlaybackTest, CurvesInterpolateLinearlyOnTheObjectAndItsChildren) {
  auto move = clip("anims/Move.json", R"({ "length": 1, "curves": [
      { "property": "localPosition", "keys": [[0, [0, 0]], [1, [8, -4]]] },
      { "path": "Body", "property": "alpha", "keys": [[0, 1], [1, 0]] },
      { "path": "Body/Flag", "property": "active", "keys": [[0, true], [0.5, false]] },
      { "path": "Body", "property": "rotation", "keys": [[0.5, 90], [1, 180]] } ] })");
  eng::GameObject& root = object("Root");
  // A z other than 0 makes it visible if a two-number position key were to overwrite depth.
  root.setLocalPosition({0, 0, 3});
  eng::GameObject& body = object("Body", &root);
  auto* sprite = body.addComponent<eng::SpriteRenderer>();
  eng::GameObject& flag = object("Flag", &body);
  root.addComponent<Animator>()->clips = {move};

  // Two frames of 0.125 s reach a quarter of the clip: x is 8 * 0.25 = 2, y is -4 * 0.25 = -1 and
  // alpha is 1 - 0.25 = 0.75.
  frames(2);  // t = 0.25
  EXPECT_NEAR(root.localPosition().x, 2, 1e-5);
  EXPECT_NEAR(root.localPosition().y, -1, 1e-5);
  EXPECT_EQ(root.localPosition().z, 3) << "a two-number key leaves z alone";
  EXPECT_NEAR(sprite->color.a, 0.75f, 1e-5);
  EXPECT_EQ(sprite->color.r, 1) << "alpha leaves the colour alone";
  EXPECT_TRUE(flag.activeSelf());
  EXPECT_EQ(body.localRotation(), 90) << "before its first key a curve holds that key's value";

  frames(2);  // t = 0.5: the step key takes effect at its own time
  EXPECT_FALSE(flag.activeSelf());
  // The rotation keys span 0.5 to 1, so 0.625 is a quarter of the way: 90 + 0.25 * 90 = 112.5.
  frames(1);  // t = 0.625
  EXPECT_NEAR(body.localRotation(), 112.5f, 1e-4);

  // Thirteen frames make 1.625 s on a clip of 1 s. The comparisons are exact because the last
  // keys' values are written as they stand.
  frames(8);  // well past the end: the last frame holds
  EXPECT_EQ(root.localPosition(), (Vec3{8, -4, 3}));
  EXPECT_EQ(sprite->color.a, 0);
  EXPECT_EQ(body.localRotation(), 180);
}

TEST_F(ClipPlaybackTest, AnEnabledAnimatorOverridesOtherWritesToWhatItAnimates) {
  auto hold = clip("anims/Hold.json", R"({ "length": 0.25, "curves": [
      { "property": "localPosition.x", "keys": [[0, 1], [0.25, 2]] } ] })");
  eng::GameObject& o = object("Tool");
  auto* animator = o.addComponent<Animator>();
  animator->clips = {hold};
  // Half a second, twice the clip's length, so the state has finished before the position is
  // changed from outside.
  frames(4);
  o.setLocalPosition({5, 7, 0});
  frames(1);
  // Of the outside write (5, 7), x is put back to the last key's 2, while y stays 7 because the
  // curve animates only x.
  EXPECT_EQ(o.localPosition(), (Vec3{2, 7, 0})) << "the finished state still writes x, and only x";

  animator->setEnabled(false);
  o.setLocalPosition({5, 7, 0});
  frames(1);
  EXPECT_EQ(o.localPosition().x, 5) << "a disabled animator writes nothing";
}

// One relative clip moves objects standing anywhere from their own pose and puts each back exactly there; a
// replay starts from wherever the object stands by then, and colour keys still write their values.
TEST_F(ClipPlaybackTest, ARelativeClipMovesEachObjectFromItsOwnPoseAndLandsThere) {
  // Relative position and rotation keys are added to the starting pose and scale keys multiply it,
  // so the neutral values are 0 for the first two and 1 for scale. The clip starts and ends on
  // them, which is what brings each object back to its own pose.
  auto leap = clip("anims/Leap.json", R"({ "relative": true, "length": 0.5, "curves": [
      { "property": "localPosition", "keys": [[0, [0, 0]], [0.25, [1, 2]], [0.5, [0, 0]]] },
      { "property": "localScale", "keys": [[0, 1], [0.25, [2, 0.5]], [0.5, 1]] },
      { "property": "rotation", "keys": [[0, 0], [0.25, 10], [0.5, 0]] },
      { "property": "alpha", "keys": [[0, 1], [0.25, 0.5], [0.5, 1]] } ] })");
  struct Stand {
    Vec3 position, scale;
    float rotation;
  };
  // The two poses differ in position, scale and rotation, so a pose shared between players of the
  // same clip would show up as a wrong result.
  const Stand stands[] = {{{3, -1, 2}, {0.5f, 0.5f, 1}, 30}, {{-4, 6, 0}, {2, 1, 1}, 0}};
  std::vector<eng::AnimationPlayer*> players;
  std::vector<eng::GameObject*> objects;
  for (const Stand& s : stands) {
    eng::GameObject& o = object("Part");
    o.setLocalPosition(s.position);
    o.setLocalScale(s.scale);
    o.setLocalRotation(s.rotation);
    o.addComponent<eng::SpriteRenderer>();
    auto* player = o.addComponent<eng::AnimationPlayer>();
    player->clips = {leap};
    // Playback must wait for the explicit play() below, or the frame run before it would already
    // advance the clip.
    player->playOnStart = false;
    players.push_back(player);
    objects.push_back(&o);
  }
  frames(1);
  for (auto* p : players) p->play("Leap");
  // For the first stand this gives position (3 + 1, -1 + 2, 2) = (4, 1, 2), scale (0.5 * 2, 0.5 *
  // 0.5) = (1, 0.25) and rotation 30 + 10 = 40.
  frames(2);  // t = 0.25, the top
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Stand& s = stands[i];
    EXPECT_EQ(objects[i]->localPosition(), (Vec3{s.position.x + 1, s.position.y + 2, s.position.z})) << i;
    EXPECT_EQ(objects[i]->localScale(), (Vec3{s.scale.x * 2, s.scale.y * 0.5f, s.scale.z})) << i;
    EXPECT_EQ(objects[i]->localRotation(), s.rotation + 10) << i;
    EXPECT_EQ(objects[i]->getComponent<eng::SpriteRenderer>()->color.a, 0.5f) << "alpha is not relative";
  }
  // Reaches 0.625 s, past the end at 0.5, so the final neutral keys have been applied.
  frames(3);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(objects[i]->localPosition(), stands[i].position) << i;
    EXPECT_EQ(objects[i]->localScale(), stands[i].scale) << i;
    EXPECT_EQ(objects[i]->localRotation(), stands[i].rotation) << i;
  }

  // Moving the object between plays tells a fresh starting pose from a remembered one: the top of
  // the leap is (10 + 1, 10 + 2), not the (4, 1) of the first play.
  objects[0]->setLocalPosition({10, 10, 0});
  players[0]->play();
  frames(2);
  EXPECT_EQ(objects[0]->localPosition(), (Vec3{11, 12, 0})) << "a replay leaps from where it stands now";
}

// Clip of 0.5 s, frames of 0.125 s: the clip ends (or wraps) on frames 4, 8, ...
struct EventCase {
  bool loop;
  float time;
  std::vector<long long> frames;  // in which of 10 frames the event fires
};

class EventPassTest : public AnimWorld, public ::testing::WithParamInterface<EventCase> {
 protected:
  // Builds the clip from the case and attaches it, without stepping a frame. The expected lists
  // hold absolute frame numbers from eng::Time, so a frame run here would shift them all.
  AnimEventProbe& animated() {
    const EventCase& c = GetParam();
    auto clipText = std::string(R"({ "length": 0.5, "loop": )") + (c.loop ? "true" : "false") +
                    R"(, "events": [ { "time": )" + std::to_string(c.time) + R"(, "operation": "Hit" } ] })";
    eng::GameObject& o = object("Animated");
    auto* probe = o.addComponent<AnimEventProbe>();
    o.addComponent<Animator>()->clips = {clip("anims/Pass.json", clipText)};
    return *probe;
  }
};

TEST_P(EventPassTest, FiresOncePerPassInSmallSteps) {
  AnimEventProbe& probe = animated();
  frames(10);
  EXPECT_EQ(probe.framesOf("Hit"), GetParam().frames);
}

// One step of 1.25 s covers the same time as the ten small frames, so the number of calls must
// agree. Looping with the event at 0.25, it passes 0.25, 0.75 and 1.25, which makes three.
TEST_P(EventPassTest, FiresOncePerPassWhenOneStepCoversSeveralPasses) {
  AnimEventProbe& probe = animated();
  frames(1, 1.25f);
  EXPECT_EQ(probe.framesOf("Hit").size(), GetParam().frames.size());
  // In that looping case the clip now stands exactly on the event's time, so a step of zero must
  // not fire it again.
  frames(1, 0.0f);
  EXPECT_EQ(probe.framesOf("Hit").size(), GetParam().frames.size()) << "a step of 0 passes nothing new";
}

// An event at 0 fires in the first frame and, when looping, again at each wrap, on frames 4 and 8.
// At 0.25 it falls on frame 2 and then every 4 frames: 2, 6, 10. At 0.5 it coincides with the end,
// so looping gives 4 and 8 and must not fire twice at the wrap.
INSTANTIATE_TEST_SUITE_P(Events, EventPassTest,
                         ::testing::Values(EventCase{false, 0.0f, {1}}, EventCase{false, 0.25f, {2}},
                                           EventCase{false, 0.5f, {4}}, EventCase{true, 0.0f, {1, 4, 8}},
                                           EventCase{true, 0.25f, {2, 6, 10}}, EventCase{true, 0.5f, {4, 8}}));

TEST_F(ClipPlaybackTest, EventsCallEveryComponentThatHasTheOperationWithItsArgument) {
  auto talk = clip("anims/Talk.json", R"({ "length": 1, "events": [
      { "time": 0.5, "operation": "Say", "argument": "hello" },
      { "time": 0.25, "operation": "Count", "argument": 3 },
      { "time": 0.75, "operation": "Nobody" } ] })");
  eng::GameObject& o = object("Talker");
  auto* first = o.addComponent<AnimEventProbe>();
  auto* second = o.addComponent<AnimEventProbe>();
  // Disabling one probe shows that events reach disabled components too, as both are checked alike
  // below.
  second->setEnabled(false);
  o.addComponent<Animator>()->clips = {talk};
  frames(8);
  for (auto* probe : {first, second}) {
    ASSERT_EQ(probe->calls.size(), 2u);
    EXPECT_EQ(probe->calls[0].what, "Count 3") << "events run in time order, not file order";
    EXPECT_EQ(probe->calls[1].what, "Say hello");
  }
  // The fixture clears the log when it is built, so a match here comes from this test.
  EXPECT_TRUE(eng::Log::contains("Nobody")) << "an event nobody receives is reported";
}

// A single step of 0.75 s crosses both events of First. Hit, at 0.25, switches the state from
// inside the event call, so the pass must stop there and never reach "late" at 0.5.
TEST_F(ClipPlaybackTest, AnEventThatPlaysAnotherStateEndsThePassOfTheOldOne) {
  auto first = clip("anims/First.json", R"({ "length": 1, "events": [
      { "time": 0.25, "operation": "Hit" }, { "time": 0.5, "operation": "Say", "argument": "late" } ] })");
  auto second = clip("anims/Second.json", R"({ "length": 1, "curves": [
      { "property": "localPosition.x", "keys": [[0, 4], [1, 5]] } ] })");
  eng::GameObject& o = object("Switcher");
  auto* probe = o.addComponent<AnimEventProbe>();
  auto* animator = o.addComponent<Animator>();
  animator->clips = {first, second};
  probe->onHit = [animator] { animator->play("Second"); };
  frames(1, 0.75f);
  EXPECT_EQ(probe->framesOf("Say late").size(), 0u);
  EXPECT_EQ(animator->currentState(), "Second");
  // The rest of the step is not carried over: Second stands at time 0, and x is its first key's
  // value, 4.
  EXPECT_EQ(animator->stateTime(), 0);
  EXPECT_EQ(o.localPosition().x, 4) << "the new state is written at its start in the same frame";
}

}  // namespace
}  // namespace animtest
