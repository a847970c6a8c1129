// A timed sequence that awaits tweens (`co_await tween.finished()`) runs its steps at exactly the moments a
// chain of completion callbacks would, and goes quietly when its owner or its tween does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using eng::Ease;
using eng::Tween;
using eng::Vec3;

std::vector<std::string> gSteps;  // outlives the components, so a step after the owner's death would show

void note(const std::string& what) { gSteps.push_back(what + "@" + std::to_string(eng::Time::frameCount())); }

constexpr Vec3 kIn{0, 0, 0}, kOut{6, 0, 0};
constexpr float kStep = 0.25f;

// The same hand-over twice: the first tool goes out, then the second comes in, then a last step.
struct HandOver : eng::Component {
  eng::Handle<eng::GameObject> first, second;

  void withCallbacks() {
    Tween::moveLocal(*first, kOut, kStep).ease(Ease::InBounce).onComplete([this] {
      note("out");
      Tween::moveLocal(*second, kIn, kStep).ease(Ease::OutBounce).onComplete([] { note("in"); });
    });
  }
  eng::Sequence withAwaits() {
    co_await VetMove(first, kOut, Ease::InBounce).finished();
    note("out");
    co_await VetMove(second, kIn, Ease::OutBounce).finished();
    note("in");
  }
  // A step on an object the scene may lack: no tween, so nothing to wait for.
  static eng::TweenRef VetMove(const eng::Handle<eng::GameObject>& o, Vec3 to, Ease ease) {
    return o ? Tween::moveLocal(*o, to, kStep).ease(ease) : eng::TweenRef{};
  }
};

class TweenAwaitTest : public enginetest::EngineFixture {
 protected:
  TweenAwaitTest() { gSteps.clear(); }

  // The positions of both tools at every frame of a hand-over made one way or the other.
  std::vector<std::string> run(bool awaits) {
    eng::GameObject& a = object("A");
    eng::GameObject& b = object("B");
    b.setLocalPosition(kOut);
    auto* h = object("Script").addComponent<HandOver>();
    h->first = &a;
    h->second = &b;
    if (awaits)
      h->startSequence(h->withAwaits());
    else
      h->withCallbacks();
    std::vector<std::string> track;
    for (int f = 0; f < 40; ++f) {
      frames(1);
      track.push_back(std::to_string(a.localPosition().x) + "," +
                      std::to_string(b.localPosition().x));
    }
    return track;
  }
};

TEST_F(TweenAwaitTest, AwaitedTweensMoveAndStepOnTheSameFramesAsChainedCallbacks) {
  const std::vector<std::string> chained = run(false);
  const std::vector<std::string> chainedSteps = gSteps;
  loadScene();
  gSteps.clear();
  const std::vector<std::string> awaited = run(true);
  ASSERT_EQ(chainedSteps.size(), 2u);
  // Frame numbers go on across the two runs; the steps must lie the same distance from each run's start.
  const auto frameOf = [](const std::string& step) { return std::stoi(step.substr(step.find('@') + 1)); };
  EXPECT_EQ(frameOf(gSteps.at(1)) - frameOf(gSteps.at(0)), frameOf(chainedSteps[1]) - frameOf(chainedSteps[0]));
  EXPECT_EQ(awaited, chained);
}

TEST_F(TweenAwaitTest, TheSequenceResumesAfterTheTweensOwnCompletionInTheSameFrame) {
  eng::GameObject& a = object("A");
  auto* h = object("Script").addComponent<HandOver>();
  eng::TweenRef t = Tween::moveLocal(a, kOut, kStep).onComplete([] { note("callback"); });
  h->startSequence([](eng::TweenRef tween) -> eng::Sequence {
    co_await tween.finished();
    note("sequence");
  }(t));
  frames(30);
  ASSERT_EQ(gSteps.size(), 2u);
  EXPECT_EQ(gSteps[0].substr(0, 9), "callback@");
  EXPECT_EQ(gSteps[1], "sequence@" + gSteps[0].substr(9));
}

TEST_F(TweenAwaitTest, AStepOnAMissingObjectOrAFinishedTweenGoesStraightOn) {
  auto* h = object("Script").addComponent<HandOver>();
  eng::GameObject& a = object("A");
  eng::TweenRef done = Tween::moveLocal(a, kOut, 0);
  frames(2);
  ASSERT_TRUE(done.completed());
  h->startSequence([](eng::TweenRef finished) -> eng::Sequence {
    co_await HandOver::VetMove({}, kOut, Ease::Linear).finished();
    note("missing");
    co_await finished.finished();
    note("finished");
  }(done));
  const std::string now = "@" + std::to_string(eng::Time::frameCount());
  EXPECT_EQ(gSteps, (std::vector<std::string>{"missing" + now, "finished" + now}));
}

TEST_F(TweenAwaitTest, ASequenceWhoseOwnerOrTweenGoesNeverResumes) {
  struct Case {
    const char* what;
    bool destroyOwner, killTween, destroyTarget;
  };
  for (const Case c : {Case{"owner destroyed", true, false, false}, Case{"tween killed", false, true, false},
                       Case{"target destroyed", false, false, true}}) {
    SCOPED_TRACE(c.what);
    loadScene();
    gSteps.clear();
    eng::GameObject& target = object("A");
    eng::GameObject& script = object("Script");
    auto* h = script.addComponent<HandOver>();
    eng::TweenRef t = Tween::moveLocal(target, kOut, kStep);
    h->startSequence([](eng::TweenRef tween) -> eng::Sequence {
      co_await tween.finished();
      note("resumed");
    }(t));
    frames(3);
    if (c.destroyOwner) eng::Engine::destroy(&script);
    if (c.killTween) t.kill();
    if (c.destroyTarget) eng::Engine::destroy(&target);
    frames(40);
    EXPECT_TRUE(gSteps.empty());
    if (!c.destroyOwner) {
      EXPECT_EQ(engine_.sequences().running(), 1u);  // it waits on, and goes with its owner
    }
  }
}

}  // namespace
