// The touch events of a world scene and the tap selector; the dispenser and the two-item holder.
#include <cmath>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ActionHandler.h"
#include "game/foundation/TouchController.h"
#include "engine/audio/AudioClip.h"
#include "game/world/HandlingTwoItems.h"
#include "game/world/MusicBoxCrank.h"
#include "game/world/ObjectGenerator.h"

namespace worldtest {
namespace {

// Drives touches through a world scene and checks who receives them and what the touched objects
// do. Touches counts the begin, move and end events that MainScript raises, then puts a tap
// selector in the scene to see which object it picks and how press, drag and release reach that
// object. Holders covers objects that give things out or take them back: a dispenser with a fixed
// pool, and two parts resting on one saucer. Frames run after the set-up and before the first
// touch or call, and timed moves are given seconds to finish before positions are read.
class Touches : public WorldTest {
 protected:
  Touches() {
    begins = vet::MainScript::TouchBegin.subscribe([this](Vec3) { ++began; });
    moves = vet::MainScript::TouchMoved.subscribe([this] { ++moved; });
    ends = vet::MainScript::TouchEnded.subscribe([this] { ++ended; });
  }
  // The events are static and outlive the fixture, while the handlers capture this. One left
  // subscribed would write to a destroyed object when a later test touches the screen.
  ~Touches() override {
    vet::MainScript::TouchBegin.unsubscribe(begins);
    vet::MainScript::TouchMoved.unsubscribe(moves);
    vet::MainScript::TouchEnded.unsubscribe(ends);
  }
  unsigned begins = 0, moves = 0, ends = 0;
  int began = 0, moved = 0, ended = 0;
};

TEST_F(Touches, OnlyTheBeginOfATouchIsFilteredByTheUi) {
  GameObject* canvas = make("Canvas");
  canvas->addComponent<eng::Canvas>();
  GameObject* button = make("Button", {}, canvas);
  auto* rt = button->addComponent<eng::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->sizeDelta = {200, 200};
  button->addComponent<eng::Image>();
  engine.input().injectFinger(0, true, {100, 100});
  frames();
  // The first step, to x = 120, is still over the 200 pixel button and the second, to 400, is off
  // it. Both count as moves, so neither the place nor the unreported begin holds them back.
  for (float x : {120.f, 400.f}) {
    engine.input().injectFinger(0, true, {x, 100});
    frames();
  }
  // A finger that rests adds no move, which is why the count stays at 2.
  frames();  // stationary
  engine.input().injectFinger(0, false, {400, 100});
  frames();
  EXPECT_EQ(began, 0);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(ended, 1);
  press({2, 2, 0});
  release();
  EXPECT_EQ(began, 1);
}

TEST_F(Touches, TheSelectorTakesTheHighestOrderAboveZeroAndForwardsPressDragAndRelease) {
  GameObject* low = pressable("Low", {0, 0, 0});
  low->getComponent<eng::SpriteRenderer>()->sortingOrder = 0;
  GameObject* high = pressable("High", {0.5f, 0, 0});
  // High's order comes from its child: the part's 4 is the highest in the object and beats Low's
  // 0.
  make("HighPart", {}, high)->addComponent<eng::SpriteRenderer>()->sortingOrder = 4;
  auto* actions = high->addComponent<vet::ActionHandler>();
  actions->isDragable = true;
  std::string calls;
  actions->PressAction = [&] { calls += "P"; };
  actions->DragAction = [&] { calls += "D"; };
  actions->ReleaseAction = [&] { calls += "R"; };
  make("Selector")->addComponent<vet::TouchController>();
  frames();
  EXPECT_EQ(vet::TouchController::GetHighestSortingOrder(*high), 4);
  press({0.3f, 0, 0});
  frames(2);
  release();
  // One P for the press, a D for each of the two frames held, and one R for the release.
  EXPECT_EQ(calls, "PDDR");
  // The log is emptied so that the message looked for below can come only from the next press.
  eng::Log::clear();
  // Low stands 0.5 further left than High, and this point is chosen to touch Low alone.
  press({-0.8f, 0, 0});
  release();
  EXPECT_TRUE(eng::Log::contains("Nothing Selected ")) << "order 0 is never selected";
}

TEST_F(Touches, TheMusicBoxPlaysAndItsCrankTurnsWhileHeldAndStopsWhereItIsWhenLetGo) {
  GameObject* box = pressable("MusicBox", {0, 0, 0});
  // The order must be above 0, or the selector would pass over the box.
  box->getComponent<eng::SpriteRenderer>()->sortingOrder = 5;
  // The crank and tune are filled in while the box is inactive, so the component does not become
  // active without them.
  box->setActive(false);
  auto* music = box->addComponent<vet::MusicBoxCrank>();
  music->crank = make("Crank", {0.5f, 0, 0}, box);
  music->tune = eng::AudioClip::silent(6);
  box->setActive(true);
  make("Selector")->addComponent<vet::TouchController>();
  frames();
  press({0, 0, 0});
  EXPECT_TRUE(music->playing());
  EXPECT_TRUE(vet::CameraController::stop) << "winding it does not pan the room";
  // The crank jumps by the first turn at the press itself, before any time has passed; turns are
  // negative, which is clockwise.
  EXPECT_NEAR(music->crank->localRotation(), -vet::MusicBoxCrank::kFirstTurn, 1e-3f);
  seconds(1);
  // After a second the angle is the first turn plus one second of winding, give or take a
  // thirtieth of a second's turn for frame timing.
  EXPECT_NEAR(music->crank->localRotation(), -vet::MusicBoxCrank::kFirstTurn - vet::MusicBoxCrank::kDegreesPerSecond,
              vet::MusicBoxCrank::kDegreesPerSecond / 30);
  const float wound = music->crank->localRotation();
  release();
  EXPECT_FALSE(music->playing());
  EXPECT_FALSE(vet::CameraController::stop);
  seconds(0.5f);
  // Compared exactly, since a crank that has been let go must not be moved at all, not even back
  // to its start.
  EXPECT_EQ(music->crank->localRotation(), wound);
  press({3, 0, 0});  // beside it: nothing plays, nothing turns
  release();
  EXPECT_FALSE(music->playing());
  EXPECT_EQ(music->crank->localRotation(), wound);
}

class Holders : public WorldTest {};

TEST_F(Holders, AnEndlessDispenserStartsItsPoolAgainFromTheFirstObject) {
  ground("Floor", {0, -3, 0}, {30, 2});
  GameObject* box = pressable("ToyBox", {-5, -3, 0});
  auto* generator = box->addComponent<vet::ObjectGenerator>();
  generator->instantiationPoint = make("Spout", {-1, 0, 0});
  for (int k = 0; k < 3; ++k) generator->arrayOfObjectsHolding.emplace_back(&item("Ball" + std::to_string(k), {9, 9, 0})->gameObject());
  frames();
  // A pooled object cannot be dragged while it waits; the check after the fourth tap shows that
  // being handed out allows it.
  EXPECT_FALSE(generator->arrayOfObjectsHolding[0]->getComponent<vet::Interactable>()->isAllowToDrag);
  for (int tap = 0; tap < 3; ++tap) {
    press({-5, -3, 0});
    release();
    // Gives the object time to drop from the spout at y = 0 to the floor at -3 before the next
    // tap.
    seconds(0.6f);
  }
  // Each lands on the floor beside the ones handed out before it, never on them.
  auto x = [&](int k) { return generator->arrayOfObjectsHolding[static_cast<std::size_t>(k)]->position().x; };
  expectNear(generator->arrayOfObjectsHolding[0]->position(), {-1, -3, 0});
  for (int k = 1; k < 3; ++k) {
    EXPECT_NEAR(generator->arrayOfObjectsHolding[static_cast<std::size_t>(k)]->position().y, -3, 1e-3f);
    for (int j = 0; j < k; ++j) EXPECT_GE(std::abs(x(k) - x(j)), 1.f) << k << " on " << j;
  }
  // Moving the first ball away frees the place under the spout. It also makes the next check
  // count, because a ball still lying at x = -1 would pass without being handed out again.
  generator->arrayOfObjectsHolding[0]->setPosition({6, -3, 0});
  press({-5, -3, 0});
  release();
  seconds(0.6f);
  EXPECT_NEAR(x(0), -1, 1e-3f) << "the fourth tap: the first again, where the spout is free again";
  EXPECT_TRUE(generator->arrayOfObjectsHolding[0]->getComponent<vet::Interactable>()->isAllowToDrag);
  EXPECT_FALSE(vet::CameraController::stop);
}

TEST_F(Holders, BackToInitialReturnsBothPartsAndFreesTheHolder) {
  auto* saucer = item("Saucer", {0, 0, 0}, {0}, {2, 1});
  GameObject* cup = pressable("Cup", {0, 0.5f, 0});
  GameObject* spoon = pressable("Spoon", {0.8f, 0.3f, 0});
  cup->setParent(&saucer->gameObject());
  spoon->setParent(&saucer->gameObject());
  auto* a = cup->addComponent<vet::HandlingTwoItems>();
  auto* b = spoon->addComponent<vet::HandlingTwoItems>();
  // The two parts point at each other, which lets a call on the cup bring the spoon back as well.
  a->MySecondBrother = b;
  b->MySecondBrother = a;
  // The places held at this point are the ones both parts must return to, so these frames have to
  // run before anything is moved.
  frames();
  EXPECT_FALSE(cup->getComponent<eng::BoxCollider>()->enabled()) << "off while it rests in the holder";
  // The saucer is locked by hand here, so finding it draggable at the end shows that the return
  // released it.
  saucer->isAllowToDrag = false;
  a->SetInHands();
  EXPECT_TRUE(cup->getComponent<eng::BoxCollider>()->enabled());
  // The cup is detached as well as moved, so the return has to restore its parent and not just its
  // position.
  cup->setParent(nullptr);
  cup->setPosition({4, 4, 0});
  spoon->setPosition({-4, 2, 0});
  a->BackToInitial();
  seconds(0.85f);
  expectNear(cup->position(), {0, 0.5f, 0});
  expectNear(spoon->position(), {0.8f, 0.3f, 0});
  EXPECT_EQ(cup->parent(), &saucer->gameObject());
  EXPECT_TRUE(saucer->isAllowToDrag);
  EXPECT_FALSE(cup->getComponent<eng::BoxCollider>()->enabled());
}

}  // namespace
}  // namespace worldtest
