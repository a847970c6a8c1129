// The kitchen's gadgets: the juicer and its jug, the glasses, the sink's tap and cup, the oven and the fire.
#include "../world/WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/containers/LockerObject.h"
#include "game/containers/SwitcherObject.h"
#include "game/gadgets/CollisionForJuiceMachine.h"
#include "game/gadgets/Drinkable.h"
#include "game/gadgets/FillingGlass.h"
#include "game/gadgets/ForBaking.h"
#include "game/gadgets/ForFireArea.h"
#include "game/gadgets/JucierMachine.h"
#include "game/gadgets/TapStream.h"

namespace worldtest {
namespace {

// Plays the kitchen with a finger and a clock and checks what its gadgets do. Each fixture builds
// its corner by hand in the constructor: a juicer with a jug, a tap with a cup and a friend's
// hand, an oven with its door and shelf. The tests tap or move objects, let frames or seconds pass
// through the helpers of WorldTest, then read the state back from the components. Waits are chosen
// around the length of a gadget's work, so shortening one can change what a check proves. Liquid
// is measured as the height of a sliced sprite, in the jug as in a glass or cup.
class Kitchen : public WorldTest {
 protected:
  // The machine is wired while inactive and switched on last, so it comes alive with its points,
  // jug and spout already set. It stands at x -4 and the jug's point at x -2, which keeps a tap on
  // the one from landing on the other.
  Kitchen() {
    GameObject* m = make("Juicer", {-4, 0, 0});
    m->setActive(false);
    m->addComponent<eng::BoxCollider>()->size = {1, 1};
    juicer = m->addComponent<vet::JucierMachine>();
    juicer->JucierChild = make("FruitPoint", {-4, 2, 0});
    juicer->myChild = make("JugPoint", {-2, 0, 0});
    jug = item("Jug", {}, {0}, {1, 1.5f});
    jug->gameObject().setParent(juicer->myChild.get(), false);
    GameObject* juice = make("Juice", {}, &jug->gameObject());
    auto* r = juice->addComponent<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    // Height 0 stands for the empty jug, the state the juicer needs before it will start.
    r->size = {0.8f, 0};
    juicer->juiceLayer = juice;
    juicer->JUG = &jug->gameObject();
    GameObject* spout = make("Spout", {0, 0, 0}, &jug->gameObject());
    auto* box = spout->addComponent<eng::BoxCollider>();
    box->size = {0.5f, 0.5f};
    // As a trigger the spout notices a glass it overlaps without pushing it away.
    box->isTrigger = true;
    spout->addComponent<vet::CollisionForJuiceMachine>()->JM = juicer;
    juicer->JUGCollider = spout;
    m->setActive(true);
    frames();
  }

  // Puts a tagged toy straight on the juicer's fruit point, with no drag. It spends its first
  // frames at (8, 3), away from the machine, and only then gets its tag and its place.
  vet::Interactable* fruit(const char* tag) {
    auto* f = item(std::string(tag) + "Fruit", {8, 3, 0});
    frames();
    f->gameObject().setTag(tag);
    f->gameObject().setParent(juicer->JucierChild.get(), false);
    return f;
  }
  void tap(Vec3 at) {
    press(at);
    release();
  }
  // A glass with an empty juice layer, away from the jug.
  vet::FillingGlass* glass(const std::string& name, Vec3 at) {
    auto* g = item(name, at);
    g->gameObject().setTag("Glass");
    auto* layer = make(name + "Juice", {}, &g->gameObject())->addComponent<eng::SpriteRenderer>();
    layer->drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    layer->size = {0.5f, 0};
    auto* f = g->gameObject().addComponent<vet::FillingGlass>();
    f->MyFillingLayer = layer;
    return f;
  }
  float jugJuice() const { return juicer->juice()->size.y; }
  // A finger holds the jug and carries it over the glass (the fixture has no item mover: the jug is moved
  // by hand) until the pour has stopped, then lifts.
  void pourInto(vet::FillingGlass& g) {
    // Back to the parent's origin first, so that each pour starts from the stand and the press
    // lands on the jug.
    jug->gameObject().setLocalPosition({});
    press(jug->gameObject().position());
    jug->gameObject().setPosition(g.gameObject().position());
    // Ends when the glass is full or the jug is empty, whichever comes first. The limit of 600
    // rounds lets a pour that never ends fail in the caller's checks instead of hanging the run.
    for (int i = 0; i < 60 * 10 && (!g.isFilled && !juicer->isEmpty); ++i) frames();
    // The finger is still down here: the pour has to end by itself, not because the jug was let
    // go.
    frames(5);
    release();
    // Time for the jug to settle after the release; the caller expects it upright again.
    seconds(0.5f);
  }

  vet::JucierMachine* juicer = nullptr;
  vet::Interactable* jug = nullptr;
};

TEST_F(Kitchen, TheJuicerStartsOnlyWithAFruitAndTheEmptyJugOnItsStand) {
  tap({-4, 0, 0});  // no fruit
  EXPECT_FALSE(juicer->juicing());
  vet::Interactable* apple = fruit("Orange");
  // The fruit stays in, so the missing jug is the only thing that can keep the juicer from
  // starting.
  jug->gameObject().setParent(nullptr);
  tap({-4, 0, 0});  // no jug
  EXPECT_FALSE(juicer->juicing());
  jug->gameObject().setParent(juicer->myChild.get(), false);
  jug->gameObject().setLocalPosition({});
  tap({-4, 0, 0});
  EXPECT_TRUE(juicer->juicing());
  EXPECT_FALSE(jug->isAllowToDrag);
  // Juicing has to be over within 2.2 seconds; the other juicer test relies on the same wait for
  // its full jug.
  seconds(2.2f);
  EXPECT_FALSE(juicer->juicing());
  EXPECT_FALSE(juicer->isEmpty);
  EXPECT_EQ(juicer->setLayer, 2);
  EXPECT_NEAR(jugJuice(), vet::JucierMachine::kFull, 1e-4f);
  EXPECT_NE(apple->gameObject().parent(), juicer->JucierChild.get());  // the fruit went home
  // Fruit and jug are both in place again, which leaves the juice as the only reason to refuse.
  fruit("Apple");
  tap({-4, 0, 0});  // juice left in the jug
  EXPECT_FALSE(juicer->juicing());
}

TEST_F(Kitchen, AFullJugFillsOneGlassAndLeavesTheRestForASecond) {
  ground("Floor", {0, -4, 0}, {30, 2});
  fruit("Melon");
  tap({-4, 0, 0});
  seconds(2.2f);
  vet::FillingGlass* first = glass("Glass1", {3, -2, 0});
  vet::FillingGlass* second = glass("Glass2", {6, -2, 0});
  frames();
  pourInto(*first);
  EXPECT_TRUE(first->isFilled);
  EXPECT_NEAR(first->MyFillingLayer->size.y, vet::FillingGlass::kFull, 0.01f);
  // What the glass gained is what the jug lost: juice is neither made nor spilled on the way.
  EXPECT_NEAR(jugJuice(), vet::JucierMachine::kFull - vet::FillingGlass::kFull, 0.01f);
  EXPECT_FALSE(juicer->pouring);  // no stream configured: the pour still stops cleanly
  EXPECT_NEAR(jug->gameObject().rotation(), 0, 1e-3f);

  pourInto(*second);
  EXPECT_TRUE(juicer->isEmpty);
  EXPECT_FALSE(second->isFilled);
  // The jug holds less than two glasses, so the second one gets the remainder and must not count
  // as filled.
  EXPECT_NEAR(second->MyFillingLayer->size.y, vet::JucierMachine::kFull - vet::FillingGlass::kFull, 0.01f);

  // The reset is called on the toy, and the filling on the same object has to follow it back to
  // empty.
  first->gameObject().getComponent<vet::Interactable>()->ResetMe();
  EXPECT_FALSE(first->isFilled);
  EXPECT_EQ(first->MyFillingLayer->size.y, 0);
}

// The sink: a tap (a switch) with its stream below it, a cup, and a friend's hand that drinks from what it holds.
class Sink : public WorldTest {
 protected:
  // The stream's box is 0.5 wide and 1 high around (0, 1), so it covers x -0.25 to 0.25 and y 0.5
  // to 1.5. A cup at (0, 1) is in the middle of it and one at (3, 1) is well clear.
  Sink() {
    GameObject* t = make("Tap", {0, 2, 0});
    t->addComponent<eng::BoxCollider>()->size = {1, 1};
    tap = t->addComponent<vet::SwitcherObject>();
    tap->isParticleSystemBased = true;
    GameObject* water = make("TapWater", {0, -1, 0}, t);  // at (0, 1)
    auto* box = water->addComponent<eng::BoxCollider>();
    box->size = {0.5f, 1};
    box->isTrigger = true;
    water->addComponent<vet::TapStream>()->Tap = tap;
    cup = item("Cup", {4, 0, 0});
    cup->gameObject().setTag("Cup");
    auto* layer = make("CupWater", {}, &cup->gameObject())->addComponent<eng::SpriteRenderer>();
    layer->drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    layer->size = {0.5f, 0};
    water_ = cup->gameObject().addComponent<vet::FillingGlass>();
    water_->MyFillingLayer = layer;
    drink = clip("Drink", 1.6f);
    // The cup names the clip and the hand's animator owns the same one. That match is what makes a
    // hand drink; a place without an animator only holds the cup.
    cup->animationToTrigger = drink;
    cup->gameObject().addComponent<vet::Drinkable>();
    hand = area("Hand", {-5, 0, 0}, {1, 1}, {{0, 0, 0}});
    handAnimator = hand->gameObject().addComponent<eng::Animator>();
    handAnimator->clips = {clip("HandRest", 0.1f), drink};
    // The log line names the hand's parent, so this object's name is part of what a test looks
    // for.
    hand->gameObject().setParent(make("Friend", {-5, 0, 0}));
    accepts(*cup, {hand});
    frames();
  }
  static std::shared_ptr<eng::AnimationClip> clip(const char* name, float length) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = name;
    c->length = length;
    return c;
  }
  void underTheTap() { cup->gameObject().setPosition({0, 1, 0}); }
  float level() const { return water_->MyFillingLayer->size.y; }
  // The cup let go over the hand: the drop resolution puts it on the hand's point.
  void giveToTheHand() {
    // Frames run between the move and the letting go, so the drop is resolved with the cup already
    // over the hand.
    cup->gameObject().setPosition(hand->gameObject().position());
    frames();
    cup->InteractedWith();
    frames();
  }

  vet::SwitcherObject* tap = nullptr;
  vet::Interactable* cup = nullptr;
  vet::FillingGlass* water_ = nullptr;
  std::shared_ptr<eng::AnimationClip> drink;
  vet::PlacingObjectData* hand = nullptr;
  eng::Animator* handAnimator = nullptr;
};

TEST_F(Sink, TheCupFillsOnlyInTheRunningWaterAndStopsWhereItIsWhenTakenOut) {
  underTheTap();
  // Four seconds are enough to fill the cup in the next test, so a level of 0 here comes from the
  // closed tap and not from too short a wait.
  seconds(4);
  EXPECT_EQ(level(), 0) << "the tap is off";
  cup->gameObject().setPosition({3, 1, 0});
  // Each call flips the switch: this one turns the tap on, the one at the end turns it off.
  tap->CustomCallFromOthers();
  ASSERT_TRUE(tap->isOn());
  seconds(4);
  EXPECT_EQ(level(), 0) << "the cup is beside the stream";
  underTheTap();
  seconds(1);
  const float part = level();
  EXPECT_GT(part, 0);
  EXPECT_LT(part, vet::FillingGlass::kFull);
  cup->gameObject().setPosition({3, 1, 0});
  seconds(1);
  // Compared exactly: out of the stream the level must neither rise nor drain.
  EXPECT_EQ(level(), part);
  underTheTap();
  seconds(4);
  EXPECT_TRUE(water_->isFilled);
  EXPECT_NEAR(level(), vet::FillingGlass::kFull, 0.01f);
  tap->CustomCallFromOthers();
  EXPECT_FALSE(tap->isOn());
}

TEST_F(Sink, AFriendDrinksAFullCupFromTheirHandAtTheMouthAndTheEmptyCupFillsAgain) {
  underTheTap();
  tap->CustomCallFromOthers();
  seconds(4);
  ASSERT_TRUE(water_->isFilled);
  // Closed before the cup leaves, so that no more water can run in and hide the emptying.
  tap->CustomCallFromOthers();
  // Drops earlier messages, so a match below can only come from this drink.
  eng::Log::clear();
  giveToTheHand();
  EXPECT_EQ(cup->gameObject().parent(), hand->arrayOfPoints[0].get());
  EXPECT_EQ(handAnimator->currentState(), "Drink");
  // The drink falls between this check and the next, about half a second to a second into a clip
  // of 1.6 seconds.
  seconds(0.5f);
  EXPECT_TRUE(water_->isFilled) << "the cup is still on its way to the mouth";
  seconds(0.5f);
  EXPECT_FALSE(water_->isFilled);
  EXPECT_EQ(level(), 0);
  EXPECT_TRUE(eng::Log::contains("The Friend drinks from the Cup"));
  // The shared flag must be down again, or it would outlast this drink and reach other toys.
  EXPECT_FALSE(vet::ItemMover::stop);

  // Taken off the hand first, so the cup is no longer held when it goes back under the water.
  cup->gameObject().setParent(nullptr);
  underTheTap();
  tap->CustomCallFromOthers();
  seconds(4);
  EXPECT_TRUE(water_->isFilled) << "an empty cup fills again";
}

TEST_F(Sink, AnEmptyCupGoesToTheMouthAndStaysEmptyAndAFullOneElsewhereStaysFull) {
  eng::Log::clear();
  giveToTheHand();
  EXPECT_EQ(handAnimator->currentState(), "Drink");
  // Longer than the whole clip of 1.6 seconds, so a late drink would show up too.
  seconds(2);
  EXPECT_EQ(level(), 0);
  EXPECT_FALSE(eng::Log::contains("drinks"));

  // Full, on a shelf that has no clips of its own: nobody drinks.
  cup->gameObject().setParent(nullptr);
  underTheTap();
  tap->CustomCallFromOthers();
  seconds(4);
  ASSERT_TRUE(water_->isFilled);
  vet::PlacingObjectData* shelf = area("Shelf", {8, 0, 0}, {1, 1}, {{0, 0, 0}});
  accepts(*cup, {shelf});
  frames();
  cup->gameObject().setPosition({8, 0, 0});
  frames();
  cup->InteractedWith();
  // Well past the moment at which the friend's cup was emptied in the test before.
  seconds(2);
  EXPECT_EQ(cup->gameObject().parent(), shelf->arrayOfPoints[0].get());
  EXPECT_TRUE(water_->isFilled);
}

class Oven : public WorldTest {
 protected:
  // Door and oven are both wired while inactive. The closed picture is at x 0, the open one at x
  // -3 and the oven's own box at y 2.5, so every tap in the test has one clear target.
  Oven() {
    shelf = area("OvenShelf", {0, 0, 0}, {2, 1}, {{0, 0, 0}});
    GameObject* d = make("OvenDoor", {0, 0, 0});
    d->setActive(false);
    GameObject* closed = make("Closed", {}, d);
    closed->addComponent<eng::SpriteRenderer>()->sprite = sprite({3, 2});
    GameObject* open = make("Open", {-3, 0, 0}, d);
    open->addComponent<eng::SpriteRenderer>()->sprite = sprite({1, 2});
    door = d->addComponent<vet::LockerObject>();
    door->isAngleBased = false;
    door->CloseStateImage = closed;
    door->OpenStateImage = {open};
    door->arrayOfAreaUnderConsidration = {shelf->gameObject().getComponent<eng::Collider>()};
    d->setActive(true);
    GameObject* o = make("Oven", {0, 2.5f, 0});
    o->setActive(false);
    o->addComponent<eng::BoxCollider>()->size = {2, 1};
    oven = o->addComponent<vet::ForBaking>();
    oven->OvenPlacingArea = shelf->arrayOfPoints[0];
    oven->ovenDoor = door;
    oven->Chicken = make("Glow", {}, o)->addComponent<eng::SpriteRenderer>();
    oven->BakedChicken = sprite({1, 1});
    o->setActive(true);
    frames();
  }
  void tap(Vec3 at) {
    press(at);
    release();
  }

  vet::PlacingObjectData* shelf = nullptr;
  vet::LockerObject* door = nullptr;
  vet::ForBaking* oven = nullptr;
};

TEST_F(Oven, BakesFoodBehindTheClosedDoorThenOpensItself) {
  tap({0, 2.5f, 0});  // empty shelf
  EXPECT_FALSE(oven->baking());
  auto* cake = item("Cake", {5, 0, 0});
  frames();
  tap({0, 0, 0});  // open the door, put the cake in
  seconds(0.2f);
  // Laid on the point directly, because the fixture has no item mover to drop it there.
  cake->gameObject().setParent(shelf->arrayOfPoints[0].get(), false);
  frames();
  tap({0, 2.5f, 0});  // door open
  EXPECT_FALSE(oven->baking());
  tap({-3, 0, 0});  // close it
  frames();
  // Food on the shelf and a closed door together make the oven ready; the two taps before each
  // lacked one of them.
  EXPECT_TRUE(oven->ready());
  tap({0, 2.5f, 0});
  EXPECT_TRUE(oven->baking());
  // Baking must not hold up the other toys: the flag that stops dragging stays down.
  EXPECT_FALSE(vet::ItemMover::stop);
  tap({0, 0, 0});  // the door ignores taps while baking
  EXPECT_EQ(door->CurrentState(), vet::lockerState::close);
  // Covers the whole bake, after which the oven swaps the food's picture and opens the door
  // itself.
  seconds(4.2f);
  EXPECT_FALSE(oven->baking());
  EXPECT_EQ(cake->gameObject().getComponent<eng::SpriteRenderer>()->sprite, oven->BakedChicken);
  EXPECT_EQ(door->CurrentState(), vet::lockerState::open);
  // The cake can be taken only once the door has had time to open, the same 0.2 seconds as above.
  seconds(0.2f);
  EXPECT_TRUE(cake->isAllowToDrag);
}

TEST_F(Oven, TheLighterLightsTheFireOnlyOnceWoodAndNotALighterLiesOnAPoint) {
  vet::PlacingObjectData* hearth = area("Hearth", {5, 0, 0}, {2, 2}, {{0, 0, 0}});
  hearth->gameObject().setActive(false);
  auto* fire = hearth->gameObject().addComponent<vet::ForFireArea>();
  fire->checkForChild = {hearth->arrayOfPoints[0]};
  fire->Fire = make("Flames", {5, 0, 0})->addComponent<eng::ParticleSystem>();
  hearth->gameObject().setActive(true);
  auto* lighter = item("Lighter", {9, 3, 0});
  lighter->gameObject().setTag("Lighter");
  frames();
  // Carries the lighter in and out again, with frames at both ends, so that every call is a new
  // contact and not one that lasts.
  auto touch = [&] {
    lighter->gameObject().setPosition({5, 0, 0});
    frames(2);
    lighter->gameObject().setPosition({9, 3, 0});
    frames(2);
  };
  touch();
  EXPECT_FALSE(fire->Fire->isPlaying());
  auto* spare = item("SpareLighter", {});
  spare->gameObject().setTag("Lighter");
  // The point is now occupied, which proves that a child alone is not enough: its tag counts as
  // well.
  spare->gameObject().setParent(hearth->arrayOfPoints[0].get(), false);
  frames(2);
  touch();
  EXPECT_FALSE(fire->canBurn()) << "a lighter lying on the point is no wood";
  EXPECT_FALSE(fire->Fire->isPlaying());
  eng::destroy(&spare->gameObject());
  // Destruction takes effect as frames run, so the spare must be gone before the wood takes its
  // place.
  frames();
  item("Wood", {})->gameObject().setParent(hearth->arrayOfPoints[0].get(), false);
  frames(2);
  EXPECT_TRUE(fire->canBurn());
  touch();
  EXPECT_TRUE(fire->Fire->isPlaying());
}

}  // namespace
}  // namespace worldtest
