/*
 * Checks when sequences and delayed calls run, and that they end with their owner. The fixture
 * puts one Stepper in the scene; its sequences write label@frame into gSteps, and frames(n)
 * advances the engine, so a test can compare the whole log with exact frame numbers. Waits come
 * due at sixty frames to the second, so 0.5 s is thirty frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace sequencetest {

using Steps = std::vector<std::string>;
Steps gSteps;  // outlives the components, so that a step after the owner's death would show

// Records the frame at which each step of its sequences ran.
class Stepper : public eng::Component {
 public:
  int pings = 0;

  eng::Sequence gameWait() {
    note("begin");
    co_await eng::WaitSeconds{0.5f};
    note("game");
    co_await eng::NextFrame{};
    note("next");
  }
  eng::Sequence realWait() {
    co_await eng::WaitRealSeconds{0.5f};
    note("real");
  }
  void Ping() { ++pings; }

 private:
  void note(const std::string& what) { gSteps.push_back(what + "@" + std::to_string(eng::Time::frameCount())); }
};

// invoke() finds an operation by the name given here, which is why "Ping" runs and "Missing" is
// only logged.
ENG_COMPONENT(Stepper) { t.op("Ping", &Stepper::Ping); }

class SequenceTest : public enginetest::EngineFixture {
 protected:
  SequenceTest() { gSteps.clear(); }
  // The scale is set through a static call, so it is put back here even if a test stops while it
  // is zero.
  ~SequenceTest() override { eng::Time::setTimeScale(1); }
  Stepper& stepper = *object("O").addComponent<Stepper>();
};

// Destroys `doomed` (the sequence's owner) before its first wait.
eng::Sequence destroyThenWait(eng::GameObject* doomed) {
  // From here on neither doomed nor the component that started the sequence may be touched. The
  // wait below must never resume, or "after" would land in gSteps.
  eng::Engine::destroyImmediate(doomed);
  co_await eng::NextFrame{};
  gSteps.push_back("after");
}

TEST_F(SequenceTest, AnOwnerDestroyedBeforeTheFirstWaitEndsTheSequence) {
  stepper.startSequence(destroyThenWait(&stepper.gameObject()));
  EXPECT_EQ(engine_.sequences().running(), 0u);
  frames(2);
  EXPECT_TRUE(gSteps.empty());
}

TEST_F(SequenceTest, WaitsAtGameSpeedOne) {
  stepper.startSequence(stepper.gameWait());
  stepper.startSequence(stepper.realWait());
  EXPECT_EQ(gSteps, Steps{"begin@0"}) << "runs at once up to its first wait";
  frames(29);
  EXPECT_EQ(gSteps, Steps{"begin@0"});
  // Both waits end in frame 30, logged in the order they were started, and NextFrame resumes in
  // 31.
  frames(2);
  EXPECT_EQ(gSteps, (Steps{"begin@0", "game@30", "real@30", "next@31"}));
  EXPECT_EQ(engine_.sequences().running(), 0u);
}

TEST_F(SequenceTest, GameSpeedZeroStopsGameWaitsButNotRealOnes) {
  eng::Time::setTimeScale(0);
  stepper.startSequence(stepper.gameWait());
  stepper.startSequence(stepper.realWait());
  frames(120);
  EXPECT_EQ(gSteps, (Steps{"begin@0", "real@30"}));
  eng::Time::setTimeScale(1);
  // The 120 stopped frames count for nothing: thirty more complete the half second at frame 150,
  // and one more reaches "next".
  frames(31);
  EXPECT_EQ(gSteps, (Steps{"begin@0", "real@30", "game@150", "next@151"}));
}

TEST_F(SequenceTest, ASequenceEndsSilentlyWithItsOwner) {
  stepper.startSequence(stepper.gameWait());
  frames(10);
  eng::destroy(&stepper.gameObject());
  frames(60);
  EXPECT_EQ(gSteps, Steps{"begin@0"});
  EXPECT_EQ(engine_.sequences().running(), 0u);

  // And with its scene.
  Stepper& other = *object("Other").addComponent<Stepper>();
  other.startSequence(other.gameWait());
  EXPECT_EQ(engine_.sequences().running(), 1u);
  engine_.scenes().loadNow("Other");
  frames(60);
  // The second owner began after 10 + 60 frames, hence 70.
  EXPECT_EQ(gSteps, (Steps{"begin@0", "begin@70"}));
  EXPECT_EQ(engine_.sequences().running(), 0u);
}

TEST_F(SequenceTest, InvokeCallsANamedOperationLater) {
  stepper.invoke("Ping", 0.5f);
  stepper.invoke("Missing", 0.1f);
  frames(29);
  EXPECT_EQ(stepper.pings, 0);
  EXPECT_TRUE(eng::Log::contains("invoke: Stepper has no operation Missing"));
  frames(1);
  EXPECT_EQ(stepper.pings, 1);

  eng::Time::setTimeScale(0);
  stepper.invoke("Ping", 0.1f);
  frames(60);
  EXPECT_EQ(stepper.pings, 1) << "game time";
  eng::Time::setTimeScale(1);

  Stepper& doomed = *object("Doomed").addComponent<Stepper>();
  doomed.invoke("Ping", 0.2f);
  // Only the component goes, its object stays; that alone must drop the call due twelve frames
  // later.
  eng::destroy(&doomed);
  frames(60);
  EXPECT_EQ(engine_.sequences().running(), 0u);
}

}  // namespace sequencetest
