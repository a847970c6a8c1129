// The drag component of the vet tools, driven by a finger through the real input path: the grab offset, the
// return glide, the three events, the pop-up gate and the loop stopped at every release.
#include <gtest/gtest.h>

#include "VetWorld.h"
#include "engine/audio/AudioClip.h"
#include "game/vettools/AllToolDrag.h"

namespace vettest {
namespace {

class ToolDrag : public VetWorld {
 protected:
  // "TweeserObj" glides back on release; in a scene without the lion script its other steps do nothing.
  explicit ToolDrag(const std::string& toolName = "TweeserObj") {
    sound = sounds();
    tool = pressable(toolName, kRest);
    drag = vet::AllToolDrag::AddTo(*tool);
    drag->ActionDownEvent.subscribe([this] { ++downs; });
    drag->ActionMoveEvent.subscribe([this] { ++moves; });
    drag->ActionUpEvent.subscribe([this] { ++ups; });
    frames();  // the component starts: the resting place is captured
  }

  void startOtherLoop() { sound->PlayOtherLoop(eng::AudioClip::silent(5)); }
  bool otherLoopPlaying() const { return sound->OtherloopSource->isPlaying(); }

  static constexpr Vec3 kRest{1, 1, 0};
  vet::SoundManager* sound = nullptr;
  GameObject* tool = nullptr;
  vet::AllToolDrag* drag = nullptr;
  int downs = 0, moves = 0, ups = 0;
};

TEST_F(ToolDrag, KeepsTheGrabPointUnderTheFingerAndLaysTheToolFlat) {
  tool->setPosition({1, 1, 0.7f});
  press({1.5f, 0.5f, 0});  // grabbed off-centre: the tool sits half a unit left of and above the finger
  for (Vec3 to : {Vec3{3, 2, 0}, Vec3{-4, -3, 0}, Vec3{0.25f, 3.5f, 0}}) {
    moveTo(to, 6);
    expectNear(tool->position(), to + Vec3{-0.5f, 0.5f, 0}, 0.02f);
  }
}

TEST_F(ToolDrag, GlidesBackToWhereItRestedWhenTheComponentStarted) {
  EXPECT_EQ(drag->startPosition, kRest);
  press(kRest);
  moveTo({-5, -3, 0});
  release();
  seconds(0.25f);
  Vec3 halfway = tool->position();
  EXPECT_GT(Vec3::distance(halfway, kRest), 0.1f) << "the glide takes half a second";
  seconds(0.3f);
  expectNear(tool->position(), kRest);
}

TEST_F(ToolDrag, TakenAgainDuringItsGlideItFollowsTheFinger) {
  press(kRest);
  moveTo({-5, -3, 0});
  release();
  seconds(0.1f);
  Vec3 grabbed = tool->position();
  press(grabbed);
  moveTo({-6, 3, 0}, 6);  // within what would be left of the glide
  expectNear(tool->position(), {-6, 3, 0}, 0.02f);
  seconds(0.5f);
  expectNear(tool->position(), {-6, 3, 0}, 0.02f);
}

TEST_F(ToolDrag, RaisesItsEventsOncePerPressDragStepAndRelease) {
  press(kRest);
  EXPECT_EQ(downs, 1);
  moveTo({2, 2, 0}, 5);
  EXPECT_EQ(moves, 5);
  EXPECT_EQ(ups, 0);
  release();
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 1);
}

TEST_F(ToolDrag, EveryAcceptedReleaseStopsTheOtherLoop) {
  startOtherLoop();
  press(kRest);
  moveTo({2, 2, 0});
  ASSERT_TRUE(otherLoopPlaying());
  release();
  EXPECT_FALSE(otherLoopPlaying());
}

// While a pop-up owns the input (or the scene switched the drag off) the tool ignores the finger entirely:
// it does not move, glide, raise events or stop sounds.
struct Gate {
  const char* name;
  bool forUI;
  bool dragOff;
};

class ToolDragGate : public ToolDrag, public testing::WithParamInterface<Gate> {};

TEST_P(ToolDragGate, IgnoresTheFingerCompletely) {
  vet::GameManager::Instance().ForUI = GetParam().forUI;
  drag->dragOff = GetParam().dragOff;
  startOtherLoop();
  press(kRest);
  moveTo({-4, 3, 0});
  release();
  seconds(0.6f);
  expectNear(tool->position(), kRest);
  EXPECT_EQ(downs + moves + ups, 0);
  EXPECT_TRUE(otherLoopPlaying());
  vet::GameManager::Instance().ForUI = false;
}

INSTANTIATE_TEST_SUITE_P(Gates, ToolDragGate,
                         testing::Values(Gate{"PopUpOpen", true, false}, Gate{"DragOff", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A tool whose name has no release reaction stays where it was dropped.
class UnnamedToolDrag : public ToolDrag {
 protected:
  UnnamedToolDrag() : ToolDrag("Spoon") {}
};

TEST_F(UnnamedToolDrag, StaysWhereItWasDropped) {
  press(kRest);
  moveTo({-3, -2, 0});
  release();
  seconds(0.6f);
  expectNear(tool->position(), {-3, -2, 0}, 0.02f);
  EXPECT_EQ(ups, 1);
}

TEST_F(ToolDrag, AFingerDownBeforeTheStepBeganDoesNotDragTheTool) {
  GameObject* knife = pressable("Kinfe", {-2, -2, 0});
  press({-2, -2, 0});
  moveTo({-1, -1, 0}, 3);
  auto* late = vet::AllToolDrag::AddTo(*knife);  // the knife's step begins while the finger is down
  int lateUps = 0;
  late->ActionUpEvent.subscribe([&] { ++lateUps; });
  moveTo({3, 3, 0});
  expectNear(knife->position(), {-2, -2, 0});
  release();
  EXPECT_EQ(lateUps, 0);
}

TEST_F(ToolDrag, OnceItsStepHasEndedAReleaseInTheSameFrameIsLost) {
  press(kRest);
  moveTo({-3, -2, 0});
  vet::AllToolDrag::RemoveFrom(*tool);
  drag->onPointerUp(eng::PointerEvent{});  // delivered before the end of the frame destroys the component
  seconds(0.6f);
  expectNear(tool->position(), {-3, -2, 0}, 0.02f);
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(tool->getComponent<vet::AllToolDrag>(), nullptr);
  EXPECT_EQ(tool->getComponent<eng::BoxCollider>(), nullptr);
}

}  // namespace
}  // namespace vettest
