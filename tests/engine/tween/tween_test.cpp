/*
 * Runs tweens through the engine's frame loop and checks what they write, when they call back and
 * when they stop. A test starts tweens on objects of the fixture's scene, advances a whole number
 * of frames, then reads the property, the callback counters or the manager's running count. Time
 * advances by 1/60 s a frame, so durations are chosen to end on a known frame and the checks just
 * before and on it pin the timing. Callbacks capture locals by reference, so a tween must be
 * finished or killed before those locals go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::RotateMode;
using eng::Tween;
using eng::Vec3;

// A component with fields of its own, for field tweens.
struct Paint : eng::Component {
  eng::Color tint{1, 1, 1, 1};
  // Starts at 1, so a tween down to 0 that really ran can be told from one that was stopped.
  float fill = 1;
};

// For values read in mid-flight or converted through a parent. Ends that a tween must hit
// precisely are compared with EXPECT_EQ instead.
constexpr float kTol = 1e-4f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

// The base fixture is constructed before obj, so object() can already be called in its
// initialiser. obj refers into the current scene and must not be used once another scene has
// replaced it.
class TweenTest : public enginetest::EngineFixture {
 protected:
  // 60 frames per second: frames(30) is half a second.
  eng::GameObject& obj = object("Target");
};

TEST_F(TweenTest, CompletesAtItsDurationWritingTheExactEndOnce) {
  std::vector<float> writes;
  int completions = 0;
  auto ref = Tween::value(obj, 0.1f, 0.7f, 0.5f, [&](float v) { writes.push_back(v); }).onComplete([&] {
    ++completions;
  });
  // One frame short of 0.5 s. Out-quad is then at 1 - (1/30)^2 = 0.99889, which gives about
  // 0.6993, still below 0.7.
  frames(29);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(writes.back(), 0.7f);
  frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(ref.completed());
  EXPECT_FALSE(ref.active());
  // One write a frame: neither an extra one for the start value nor a second one for the end.
  ASSERT_EQ(writes.size(), 30u);
  // Interpolating 0.1 + (0.7 - 0.1) in floats can miss 0.7 by a rounding step, so the end has to
  // be the given value itself.
  EXPECT_EQ(writes.back(), 0.7f);
  frames(10);
  EXPECT_EQ(writes.size(), 30u) << "nothing is written after completion";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine_.tweens().running(), 0u);
}

TEST_F(TweenTest, NoEaseNamedMeansOutQuad) {
  float v = -1;
  Tween::value(obj, 0, 1, 1, [&](float x) { v = x; });
  // Half of the one second: out-quad gives 1 - 0.5^2 = 0.75, where a linear tween would give 0.5.
  frames(30);
  EXPECT_NEAR(v, 0.75f, kTol);
}

TEST_F(TweenTest, EachPropertyEndsOnItsTarget) {
  // The parent is shifted, turned and scaled so that local and world values differ. A tween that
  // wrote in the wrong space would miss its target.
  eng::GameObject& parent = object("Parent");
  parent.setLocalPosition({10, 0, 0});
  parent.setLocalRotation(90);
  parent.setLocalScale({2, 2, 1});
  auto child = [&](const char* name, Vec3 local = {}) -> eng::GameObject& {
    eng::GameObject* o = engine_.scenes().active()->createObject(name, &parent);
    o->setLocalPosition(local);
    return *o;
  };
  eng::GameObject& world = child("world", {1, 1, 1});
  eng::GameObject& worldX = child("worldX", {1, 1, 0});
  eng::GameObject& worldY = child("worldY", {1, 1, 0});
  eng::GameObject& local = child("local");
  eng::GameObject& localX = child("localX", {1, 2, 0});
  eng::GameObject& localY = child("localY", {1, 2, 0});
  eng::GameObject& rot = child("rot");
  eng::GameObject& rotLocal = child("rotLocal");
  eng::GameObject& uniform = child("uniform");
  eng::GameObject& perAxis = child("perAxis");
  eng::GameObject& sx = child("sx");
  eng::GameObject& sy = child("sy");
  eng::GameObject& hop = child("hop");
  auto* sprite = obj.addComponent<eng::SpriteRenderer>();
  auto* fadedSprite = object("fadedSprite").addComponent<eng::SpriteRenderer>();
  auto* image = object("image").addComponent<eng::Image>();
  auto* fadedImage = object("fadedImage").addComponent<eng::Image>();
  Paint* paint = obj.addComponent<Paint>();

  Tween::move(world, {3, 4, 5}, 0.5f);
  Tween::moveX(worldX, 7, 0.5f);
  Tween::moveY(worldY, -7, 0.5f);
  Tween::moveLocal(local, {3, 4, 5}, 0.5f);
  Tween::moveLocalX(localX, 5, 0.5f);
  Tween::moveLocalY(localY, 5, 0.5f);
  Tween::rotate(rot, 120, 0.5f);
  Tween::rotateLocal(rotLocal, 30, 0.5f);
  Tween::scale(uniform, 3, 0.5f);
  Tween::scale(perAxis, Vec3{2, 3, 4}, 0.5f);
  Tween::scaleX(sx, 2, 0.5f);
  Tween::scaleY(sy, 2, 0.5f);
  Tween::jumpLocal(hop, {4, 0, 0}, 1, 2, 0.5f);
  Tween::color(*sprite, {0.2f, 0.4f, 0.6f, 0.8f}, 0.5f);
  Tween::fade(*fadedSprite, 0.3f, 0.5f);
  Tween::color(*image, {0.1f, 0.2f, 0.3f, 0.4f}, 0.5f);
  Tween::fade(*fadedImage, 0, 0.5f);
  // Runs on the same image as the colour tween above: tweens of different properties on one target
  // must not replace each other.
  Tween::fill(*image, 0.25f, 0.5f);
  Tween::fadeField(*paint, paint->tint, 0.5f, 0.5f);
  // No frame has run since the tweens were made, so these are still the starting positions. They
  // supply the two world axes that a single-axis move has to leave alone, although under a turned
  // parent it changes more than one local axis.
  Vec3 worldXStart = worldX.position();
  Vec3 worldYStart = worldY.position();
  frames(30);

  EXPECT_EQ(world.position(), (Vec3{3, 4, 5}));
  expectNear(worldX.position(), {7, worldXStart.y, worldXStart.z});
  expectNear(worldY.position(), {worldYStart.x, -7, worldYStart.z});
  EXPECT_EQ(local.localPosition(), (Vec3{3, 4, 5}));
  EXPECT_EQ(localX.localPosition(), (Vec3{5, 2, 0}));
  EXPECT_EQ(localY.localPosition(), (Vec3{1, 5, 0}));
  EXPECT_FLOAT_EQ(rot.rotation(), 120);
  EXPECT_EQ(rotLocal.localRotation(), 30);
  // The single-number form leaves z at 1, while the Vec3 form below sets all three axes.
  EXPECT_EQ(uniform.localScale(), (Vec3{3, 3, 1}));
  EXPECT_EQ(perAxis.localScale(), (Vec3{2, 3, 4}));
  EXPECT_EQ(sx.localScale(), (Vec3{2, 1, 1}));
  EXPECT_EQ(sy.localScale(), (Vec3{1, 2, 1}));
  EXPECT_EQ(hop.localPosition(), (Vec3{4, 0, 0}));
  EXPECT_EQ(sprite->color, (eng::Color{0.2f, 0.4f, 0.6f, 0.8f}));
  // A fade changes alpha only, so the other channels keep their 1.
  EXPECT_EQ(fadedSprite->color, (eng::Color{1, 1, 1, 0.3f}));
  EXPECT_EQ(image->color, (eng::Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(fadedImage->color, (eng::Color{1, 1, 1, 0}));
  EXPECT_EQ(image->fillAmount, 0.25f);
  EXPECT_EQ(paint->tint, (eng::Color{1, 1, 1, 0.5f}));
}

TEST_F(TweenTest, SingleAxisTweensOfOneObjectRunSideBySide) {
  // Both tweens write the same position, so each may touch only its own axis. After 30 frames x
  // has arrived at 2 and y is halfway to 4. A tween that wrote back a whole stored vector would
  // undo the other's progress.
  Tween::moveX(obj, 2, 0.5f).ease(Ease::Linear);
  Tween::moveY(obj, 4, 1.0f).ease(Ease::Linear);
  frames(30);
  expectNear(obj.position(), {2, 2, 0});
  frames(30);
  expectNear(obj.position(), {2, 4, 0});
}

TEST_F(TweenTest, JumpHopsAboveTheStraightPathAndLands) {
  // Height 2, two hops, one second. A hop lasts 30 frames, so frame 15 is its top, with x at 6 *
  // 0.25 = 1.5, and at frame 30 the height is back to 0 with x at 3.
  Tween::jump(obj, {6, 0, 0}, 2, 2, 1).ease(Ease::Linear);
  frames(15);  // the top of the first hop
  expectNear(obj.position(), {1.5f, 2, 0});
  frames(15);  // between the hops
  expectNear(obj.position(), {3, 0, 0});
  frames(30);
  EXPECT_EQ(obj.position(), (Vec3{6, 0, 0}));
}

TEST_F(TweenTest, RelativeAddsTheTargetToTheStart) {
  obj.setLocalPosition({1, 1, 0});
  // relative() is called after the tween is made and still takes effect: x ends on 1 + 2 = 3, not
  // on 2.
  Tween::moveLocalX(obj, 2, 0.2f).relative();
  frames(12);
  EXPECT_EQ(obj.localPosition(), (Vec3{3, 1, 0}));
}

struct LoopCase {
  // Number of passes in total, not of repeats; -1 means endless.
  int loops;
  LoopType type;
  int frames;       // at 60 per second; the pass lasts 0.5 s
  float expected;   // value of a linear 0 -> 1 tween
  bool completed;
};

TEST_F(TweenTest, LoopsRestartYoyoAndCount) {
  // Frames divided by 30 give the passes. 54 frames are 1.8 passes, so a yoyo is 0.8 of the way
  // back, at 0.2. On a boundary with more passes to come, a restarting loop already shows the next
  // start (0 after 6000 frames), while the last pass keeps its end (1 after 90). After 6015 frames
  // an even 100 passes are done, so the yoyo is going forward again.
  const LoopCase cases[] = {
      {3, LoopType::Restart, 45, 0.5f, false},  // halfway through the second pass, started afresh
      {3, LoopType::Restart, 90, 1.0f, true},
      {2, LoopType::Yoyo, 45, 0.5f, false},     // on the way back
      {2, LoopType::Yoyo, 54, 0.2f, false},
      {2, LoopType::Yoyo, 60, 0.0f, true},      // there and back ends on the start
      {3, LoopType::Yoyo, 90, 1.0f, true},
      {-1, LoopType::Restart, 6000, 0.0f, false},  // endless: a hundred passes and still going
      {-1, LoopType::Yoyo, 6015, 0.5f, false},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops, " << c.frames << " frames");
    // A new owner for each case, so no tween of an earlier case shares its target.
    eng::GameObject& owner = object("owner");
    float v = -1;
    int completions = 0;
    auto ref = Tween::value(owner, 0, 1, 0.5f, [&](float x) { v = x; })
                   .ease(Ease::Linear)
                   .loops(c.loops, c.type)
                   .onComplete([&] { ++completions; });
    frames(c.frames);
    EXPECT_NEAR(v, c.expected, kTol);
    EXPECT_EQ(completions, c.completed ? 1 : 0);
    EXPECT_EQ(ref.active(), !c.completed);
    int finite = c.loops > 0 ? 1 : 0;
    // Long enough for cases checked midway to finish: three passes need 90 frames, and 45 + 120 is
    // well past that.
    frames(120);
    EXPECT_EQ(completions, finite) << "a finite loop completes once, an endless one never";
    // Also needed for the endless cases, whose callbacks would otherwise go on writing to v after
    // this iteration has ended. For the finite ones the tween is already over and the kill changes
    // nothing.
    ref.kill();
    frames(1);
    EXPECT_EQ(completions, finite) << "a kill never calls the completion";
    EXPECT_EQ(engine_.tweens().running(), 0u);
  }
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadThen) {
  int starts = 0;
  Vec3 atStart;
  Tween::move(obj, {10, 0, 0}, 0.5f).ease(Ease::Linear).delay(0.5f).onStart([&] {
    ++starts;
    atStart = obj.position();
  });
  frames(15);
  obj.setPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  frames(15);
  // The 30th frame uses up the delay, and the start callback runs on that same frame, with the
  // object still where it was put.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(atStart, (Vec3{4, 0, 0}));
  frames(15);
  // Halfway from 4 to 10 is 7. A start value read when the tween was made would give 5 instead.
  expectNear(obj.position(), {7, 0, 0});
  frames(60);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroLengthAppliesItsEndOnTheFirstUpdate) {
  int completions = 0;
  Tween::moveX(obj, 5, 0).onComplete([&] { ++completions; });
  frames(1);
  EXPECT_EQ(obj.position().x, 5);
  EXPECT_EQ(completions, 1);

  eng::GameObject& endless = object("endless");
  // With no length there are no passes to wait for, yet an endless tween still applies its end
  // value and stays active. completions therefore keeps the 1 from the tween above.
  auto ref = Tween::moveX(endless, 3, 0).loops(-1).onComplete([&] { ++completions; });
  frames(5);
  EXPECT_EQ(endless.position().x, 3);
  EXPECT_TRUE(ref.active());
  EXPECT_EQ(completions, 1);

  eng::Time::setTimeScale(0);
  Tween::moveX(obj, 9, 0);
  frames(1);
  EXPECT_EQ(obj.position().x, 9) << "nothing to freeze: it completes at game speed 0 too";
  // The time scale is set through a static call rather than on this test's objects, so it is put
  // back to 1 before leaving.
  eng::Time::setTimeScale(1);
}

TEST_F(TweenTest, GameSpeedZeroFreezesGameTimeTweensOnly) {
  eng::GameObject& real = object("real");
  Tween::moveX(obj, 1, 0.5f).ease(Ease::Linear);
  Tween::moveX(real, 1, 0.5f).ease(Ease::Linear).ignoreGameSpeed();
  eng::GameObject& delayed = object("delayed");
  int delayedStarts = 0;
  Tween::moveX(delayed, 1, 0.5f).delay(0.5f).onStart([&] { ++delayedStarts; });
  // A quarter of a second: obj is halfway, and half of the delay has gone by.
  frames(15);
  eng::Time::setTimeScale(0);
  // One real second at game speed 0, more than enough for the tween that ignores the game speed to
  // finish.
  frames(60);
  EXPECT_NEAR(obj.position().x, 0.5f, kTol);
  EXPECT_EQ(real.position().x, 1);
  EXPECT_EQ(delayedStarts, 0) << "the delay waits in game time as well";
  eng::Time::setTimeScale(1);
  // Game time picks up where it stood: 15 + 15 frames make the 0.5 s that both the running tween
  // and the delay need. Any time leaked in during the freeze would have shown in the checks above.
  frames(15);
  EXPECT_EQ(obj.position().x, 1);
  EXPECT_EQ(delayedStarts, 1);
}

struct RotationCase {
  RotateMode mode;
  float from, to;
  float halfway;  // angle after half the time (linear)
};

TEST_F(TweenTest, RotationModesPickTheWayRound) {
  // Shortest reduces the difference to at most half a turn. From 350 to 10 it is -340, which
  // becomes +20, so halfway is 360. From 30 to 570 it is 540, which becomes 180, so halfway is 30
  // + 90 = 120. Fast keeps the sign and drops whole turns only: 370 becomes 10, halfway 5.
  // FastBeyond360 keeps the full 720.
  const RotationCase cases[] = {
      {RotateMode::Fast, 0, 270, 135},
      {RotateMode::Fast, 0, 370, 5},            // extra whole turns are dropped
      {RotateMode::Fast, 0, -90, -45},
      {RotateMode::FastBeyond360, 0, 720, 360},
      {RotateMode::Shortest, 0, 270, -45},
      {RotateMode::Shortest, 350, 10, 360},
      {RotateMode::Shortest, 10, 350, 0},
      {RotateMode::Shortest, 0, 180, 90},       // exactly half a turn goes the positive way...
      {RotateMode::Shortest, 0, -180, 90},      // ...whichever sign the target has
      {RotateMode::Shortest, 90, -90, 180},
      {RotateMode::Shortest, 30, 570, 120},     // half a turn after whole turns
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << ": " << c.from << " to " << c.to);
    eng::GameObject& o = object("spinner");
    o.setRotation(c.from);
    Tween::rotate(o, c.to, 1, c.mode).ease(Ease::Linear);
    frames(30);
    EXPECT_NEAR(o.rotation(), c.halfway, 1e-3);
    frames(30);
    // The path may run to an equivalent angle, as from 350 up to 370 for a target of 10. The last
    // write has to be the target itself, not the end of that path.
    EXPECT_EQ(o.rotation(), c.to) << "every mode ends on the angle asked for";
  }
}

TEST_F(TweenTest, PauseKeepsThePlaceAndResumeGoesOn) {
  eng::GameObject& other = object("other");
  int completions = 0;
  Tween::moveX(obj, 1, 0.5f).ease(Ease::Linear).onComplete([&] { ++completions; });
  Tween::moveX(other, 1, 0.5f).ease(Ease::Linear);
  frames(15);
  Tween::pause(obj);
  frames(60);
  EXPECT_NEAR(obj.position().x, 0.5f, kTol);
  EXPECT_EQ(other.position().x, 1) << "only the paused target stops";
  EXPECT_EQ(completions, 0);
  // A paused tween is still counted on its target.
  EXPECT_EQ(Tween::countOn(obj), 1);
  Tween::resume(obj);
  // 15 frames before the pause and 14 after make 29, one short of the end. A pause that lost or
  // gained a single frame would fail here or on the next check.
  frames(14);
  EXPECT_EQ(completions, 0);
  frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(obj.position().x, 1);

  // Paused during its delay: the delay waits too.
  int starts = 0;
  Tween::moveY(obj, 1, 0.5f).delay(0.25f).onStart([&] { ++starts; });
  Tween::pause(obj);
  frames(60);
  EXPECT_EQ(starts, 0);
  Tween::resume(obj);
  frames(15);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, KillingByTargetIsByIdentityAndCanComplete) {
  // The component sits on the very object being killed for, which makes the two targets easy to
  // confuse.
  Paint* paint = obj.addComponent<Paint>();
  int completions = 0;
  Tween::moveX(obj, 4, 1).onComplete([&] { ++completions; });
  Tween::field(*paint, paint->fill, 0, 1);
  frames(10);
  Tween::kill(obj);
  // Together with the 10 frames before, this exceeds the one second of the field tween, so fill
  // must have reached 0.
  frames(60);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(obj.position().x, 4);
  EXPECT_EQ(paint->fill, 0) << "the component's tween is not the object's";

  Tween::moveX(obj, 4, 1).loops(-1).onComplete([&] { ++completions; });
  frames(10);
  // With true, the tween jumps to its end and calls the completion inside this call, with no frame
  // in between. That holds for an endless loop too, which would never complete by itself.
  Tween::kill(obj, true);
  EXPECT_EQ(obj.position().x, 4);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::countOn(obj), 0);

  Tween::moveX(obj, 1, 1);
  Tween::field(*paint, paint->fill, 1, 1);
  Tween::killAll();
  EXPECT_EQ(engine_.tweens().running(), 0u);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
  eng::GameObject& other = object("other");
  std::vector<std::string> log;
  // Declared ahead of the first tween because its completion captures this handle by reference.
  // The handle is filled in below, before any frame runs.
  eng::TweenRef victim;
  // The completion chains a second move and kills a tween that comes later in the list.
  Tween::moveX(obj, 1, 0.5f).ease(Ease::Linear).onComplete([&] {
    // Runs in the middle of an update, so the set of tweens both loses and gains a member while it
    // is being stepped.
    log.push_back("first done");
    victim.kill();
    Tween::moveX(obj, 3, 0.5f).ease(Ease::Linear).onComplete([&] { log.push_back("second done"); });
  });
  victim = Tween::moveX(other, 5, 0.5f).onComplete([&] { log.push_back("victim done"); });
  frames(30);
  EXPECT_EQ(log, std::vector<std::string>{"first done"});
  float otherX = other.position().x;
  EXPECT_LT(otherX, 5) << "killed before its last update wrote the end";
  // The chained tween is not stepped on the frame that creates it. 15 frames later it is halfway
  // from 1 to 3, at 2; one extra step would put it near 2.07.
  frames(15);
  EXPECT_NEAR(obj.position().x, 2, kTol) << "the chained tween starts from the first one's end, a frame later";
  frames(15);
  EXPECT_EQ(log, (std::vector<std::string>{"first done", "second done"}));
  EXPECT_EQ(other.position().x, otherX);

  // A tween that kills itself as it starts, and one that kills everything.
  int completions = 0;
  eng::TweenRef self;
  // onStart fires in a later frame, not during creation, so self is already assigned when the
  // callback uses it. The kill comes before the first write, which leaves y at 0.
  self = Tween::moveY(obj, 1, 0.5f).onStart([&] { self.kill(); }).onComplete([&] { ++completions; });
  // Completes after 12 frames, while obj's tween and its own chain are no longer needed. killAll
  // ends what exists at that moment, and the tween made on the next line must survive it.
  Tween::moveY(other, 1, 0.2f).onComplete([&] {
    Tween::killAll();
    Tween::moveX(other, -1, 0.2f);  // created after the kill: it runs
  });
  frames(60);
  EXPECT_EQ(obj.position().y, 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(other.position().x, -1);
}

TEST_F(TweenTest, DestroyedTargetsStopWithoutCallingBack) {
  int calls = 0;
  // Shared by all the tweens of this test, so a single start or completion on a destroyed target
  // makes the final count non-zero.
  auto count = [&] { ++calls; };
  eng::GameObject& duringDelay = object("duringDelay");
  eng::GameObject& duringRun = object("duringRun");
  eng::GameObject& immediately = object("immediately");
  eng::GameObject& holder = object("holder");
  Paint* paint = holder.addComponent<Paint>();
  auto delayed = Tween::moveX(duringDelay, 1, 0.5f).delay(0.5f).onStart(count).onComplete(count);
  auto running = Tween::moveX(duringRun, 1, 0.5f).onComplete(count);
  Tween::moveX(immediately, 1, 0.5f).onComplete(count);
  Tween::field(*paint, paint->fill, 0, 0.5f).onComplete(count);
  // Writes no property of holder; the object is given only as the owner whose life bounds the
  // tween.
  Tween::value(holder, 0, 1, 0.5f, [](float) {}).onComplete(count);
  eng::GameObject& keeper = object("keeper");
  // keeper itself stays alive, so this tween can end only because its component target is gone.
  auto* sprite = keeper.addComponent<eng::SpriteRenderer>();
  Tween::fade(*sprite, 0, 0.5f).onComplete(count);
  frames(10);
  eng::destroy(&duringDelay);
  eng::destroy(&duringRun);
  eng::Engine::destroyImmediate(&immediately);
  eng::destroy(&holder);
  eng::destroy(sprite);  // only the renderer goes
  EXPECT_FALSE(delayed.active()) << "a pending destruction already counts";
  EXPECT_FALSE(running.active());
  frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine_.tweens().running(), 0u);

  // Its object going on the very frame the tween would complete.
  struct DestroyOnUpdate : eng::Component {
    int frames = 0;
    void onUpdate() override {
      if (++frames == 30) eng::destroy(&gameObject());
    }
  };
  eng::GameObject& last = object("last");
  last.addComponent<DestroyOnUpdate>();
  // Puts the component's count one ahead of the tween. Its 30th update then falls on the tween's
  // 29th frame, exactly when the 29/60 s are up, and the destruction must win over the completion.
  frames(1);
  Tween::moveX(last, 1, 29.0f / 60).onComplete(count);
  frames(40);
  EXPECT_EQ(calls, 0);

  // A scene unload takes its tweens with it.
  Tween::moveX(object("unloaded"), 1, 0.5f).onComplete(count);
  // Comes last because obj and the other references belong to the scene that goes away here.
  engine_.scenes().loadNow("Other");
  frames(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ElasticPeriodIsInSecondsOfTheTween) {
  // The game's elastic: amplitude 0.25 (acts as 1) and period 0.25 s. Penner's out-elastic at 0.1 s with
  // d = 0.5 and d = 1: the period stays 0.25 s whatever the duration.
  float shortTween = 0, longTween = 0;
  // At 0.1 s both tweens share the same sine, sin((0.1 - 0.25/4) * 2 pi / 0.25) = 0.809, and
  // differ only in the decay. For d = 0.5 it is 2^-2, giving 1.2023; for d = 1 it is 2^-1, giving
  // 1.4045. A period scaled by the duration would change the sine as well.
  Tween::value(obj, 0, 1, 0.5f, [&](float v) { shortTween = v; }).ease(Ease::OutElastic, 0.25f, 0.25f);
  Tween::value(obj, 0, 1, 1.0f, [&](float v) { longTween = v; }).ease(Ease::OutElastic, 0.25f, 0.25f);
  frames(6);
  EXPECT_NEAR(shortTween, 1.2022542f, 1e-3);
  EXPECT_NEAR(longTween, 1.4045085f, 1e-3);

  float defaultPeriod = 0;  // period 0: 0.3 of the duration
  // With p = 0.3 the sine is sin((0.1 - 0.075) * 2 pi / 0.3) = 0.5 and the decay 2^-1, so the
  // value is 1.25.
  Tween::value(obj, 0, 1, 1.0f, [&](float v) { defaultPeriod = v; }).ease(Ease::OutElastic, 0.25f, 0);
  frames(6);
  EXPECT_NEAR(defaultPeriod, 1.25f, 1e-3);
}

// A scene script tweens a tool kept across loads and means to call back into itself; the scene changes first.
// The tween goes with the scene that made it: the callback, which captured the dead script, never runs (under
// the sanitizers a run would be a use after free).
struct ToolScript : eng::Component {
  // Static, so it can still be read after the component is destroyed. steps is an ordinary member,
  // so incrementing it makes the callback really touch the object.
  static inline int callbacks = 0;
  int steps = 0;
  void bringToolIn(eng::GameObject& tool) {
    Tween::move(tool, {5, 0, 0}, 1).onComplete([this] {
      ++steps;
      ++callbacks;
    });
  }
};

TEST_F(TweenTest, ATweenStopsWithTheSceneThatMadeItEvenOnAKeptObject) {
  eng::GameObject& tool = object("Tool");
  // Keeps the target alive through the load, so a missing target cannot be what stops the tween.
  engine_.scenes().keepAcrossLoads(tool);
  // The counter is shared by all instances and survives a test run, so it starts from 0 here.
  ToolScript::callbacks = 0;
  obj.addComponent<ToolScript>()->bringToolIn(tool);
  frames(10);
  engine_.scenes().loadNow("Other");
  frames(90);
  EXPECT_EQ(ToolScript::callbacks, 0);
  EXPECT_EQ(engine_.tweens().running(), 0u);
  EXPECT_LT(tool.position().x, 5) << "the tool stays where the tween left it";

  // A tween made in the new scene runs to its end as usual.
  engine_.scenes().active()->createObject("Script")->addComponent<ToolScript>()->bringToolIn(tool);
  // Ten frames more than the one-second tween needs.
  frames(70);
  EXPECT_EQ(ToolScript::callbacks, 1);
}

}  // namespace
