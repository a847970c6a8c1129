// The sliding cell gate and the holder that hands its object to the finger: what is locked while the gate
// moves, the taps ignored, and the locks both always give back.
#include "../world/WorldFixture.h"
#include "game/containers/CellDoorHandler.h"
#include "game/containers/ForHandItemTapped.h"
#include "game/foundation/GameManager.h"

namespace worldtest {
namespace {

using vet::CellDoorHandler;

constexpr Vec3 kPen{0, 0, 0};
constexpr Vec3 kGateAside{-2.92f, 0, 0};  // where the open gate stands: kOpenX on its track

class Cells : public WorldTest {
 protected:
  Cells() {
    sound = sounds();
    GameObject* movers = make("Movers");
    movers->setActive(false);
    movers->addComponent<vet::ItemMover>()->isScalingEffectUse = false;
    movers->setActive(true);
    ground("Floor", {0, -4, 0}, {30, 2});
    pen = area("Pen", kPen, {3, 1.5f}, {{-0.8f, 0, 0}, {0.8f, 0, 0}});
    bunny = item("Bunny", {});
    bunny->gameObject().setParent(pen->arrayOfPoints[0].get(), false);
    accepts(*bunny, {pen});
  }

  CellDoorHandler* cell(bool open = false) {
    GameObject* o = make("Hutch", kPen);
    o->setActive(false);
    gate = make("Gate", {CellDoorHandler::kClosedX, 0, 0}, make("Track", {-CellDoorHandler::kClosedX, 0, 0}, o));
    auto tapArea = [&](const char* name, Vec3 at) {
      GameObject* a = make(name, at, o);
      a->addComponent<eng::BoxCollider>()->size = {2.6f, 1.5f};
      return a->getComponent<eng::Collider>();
    };
    auto* c = o->addComponent<CellDoorHandler>();
    c->OpenState = tapArea("OpenTap", kGateAside);
    c->CloseState = tapArea("CloseTap", {});
    c->AreaToEffect = {penBox()};
    c->Gate = gate;
    c->GreenLight = green = make("Green", {}, o);
    c->Redight = red = make("Red", {}, o);
    c->isOpen = open;
    c->OpenSound = std::make_shared<eng::AudioClip>();
    c->CloseSound = std::make_shared<eng::AudioClip>();
    o->setActive(true);
    frames();
    return c;
  }
  void tap(Vec3 at) {
    press(at);
    release();
  }
  eng::Collider* penBox() const { return pen->gameObject().getComponent<eng::Collider>(); }
  int played() const { return sound->effectSource->playCount(); }
  // The gate at rest, open or shut, with what the cell stores and its lights to match.
  void expectAtRest(const CellDoorHandler& c, bool open) {
    EXPECT_FALSE(c.working());
    EXPECT_EQ(c.isOpen, open);
    EXPECT_NEAR(gate->localPosition().x, open ? CellDoorHandler::kOpenX : CellDoorHandler::kClosedX, 1e-4f);
    EXPECT_EQ(bunny->isAllowToDrag, open);
    EXPECT_EQ(penBox()->enabled(), open);
    EXPECT_EQ(green->activeSelf(), open);
    EXPECT_EQ(red->activeSelf(), !open);
  }
  void expectLocksFree() {
    EXPECT_FALSE(vet::ItemMover::stop);
    EXPECT_FALSE(vet::CameraController::stop);
  }

  vet::SoundManager* sound = nullptr;
  vet::PlacingObjectData* pen = nullptr;
  vet::Interactable* bunny = nullptr;
  GameObject *gate = nullptr, *green = nullptr, *red = nullptr;
};

TEST_F(Cells, TheGateSlidesOpenAndShutLockingAtTheStartOfClosingAndUnlockingAtTheEndOfOpening) {
  CellDoorHandler* c = cell();
  seconds(0.6f);
  expectAtRest(*c, false);
  EXPECT_EQ(played(), 0) << "the first close is silent";

  // Behind the shut gate the bunny stays put: the press opens the gate instead.
  press(kPen + Vec3{-0.8f, 0, 0});
  EXPECT_FALSE(vet::ItemMover::selectedItem);
  EXPECT_TRUE(c->working());
  EXPECT_TRUE(vet::ItemMover::stop) << "held while the finger is on the gate";
  moveTo({-0.8f, -3.5f, 0}, 5);
  release();
  EXPECT_EQ(bunny->gameObject().parent(), pen->arrayOfPoints[0].get());
  EXPECT_FALSE(bunny->isAllowToDrag) << "still sliding";
  expectLocksFree();

  tap(kGateAside);  // ignored while sliding, and takes no locks
  press(kPen);
  EXPECT_FALSE(vet::ItemMover::stop);
  release();
  seconds(0.6f);
  expectAtRest(*c, true);
  EXPECT_EQ(played(), 1);

  tap(kGateAside);
  EXPECT_FALSE(bunny->isAllowToDrag) << "locked as the gate starts to close";
  EXPECT_FALSE(penBox()->enabled());
  seconds(0.6f);
  expectAtRest(*c, false);
  EXPECT_EQ(played(), 2);
  expectLocksFree();
}

TEST_F(Cells, ASlideStartedMidSlideReplacesItSoTheGateNeverStopsHalfWay) {
  struct Case {
    const char* name;
    bool startOpen;
    void (CellDoorHandler::*first)();
    void (CellDoorHandler::*second)();
    bool endsOpen;
  };
  for (const Case& k : {Case{"open then shut", false, &CellDoorHandler::UnlockCell, &CellDoorHandler::LockCell, false},
                        Case{"shut then open", true, &CellDoorHandler::LockCell, &CellDoorHandler::UnlockCell, true}}) {
    SCOPED_TRACE(k.name);
    bunny->isAllowToDrag = true;
    CellDoorHandler* c = cell(k.startOpen);
    seconds(0.6f);
    (c->*k.first)();
    seconds(0.25f);
    (c->*k.second)();
    seconds(0.3f);  // the first slide's end has passed: it does nothing
    EXPECT_TRUE(c->working());
    EXPECT_FALSE(bunny->isAllowToDrag);
    seconds(0.3f);
    expectAtRest(*c, k.endsOpen);
    eng::destroy(&c->gameObject());
    frames();
  }
}

TEST_F(Cells, WhatComesBackIntoAShutCellStaysLocked) {
  CellDoorHandler* c = cell(true);
  seconds(0.6f);
  press(kPen + Vec3{-0.8f, 0, 0});
  moveTo({3, -3.2f, 0}, 5);
  release();
  seconds(0.4f);
  EXPECT_NE(bunny->gameObject().parent(), pen->arrayOfPoints[0].get()) << "taken out";
  tap(kGateAside);
  seconds(0.6f);
  bunny->ResetMe();  // back to its starting point, draggable as it started
  frames();
  EXPECT_EQ(bunny->gameObject().parent(), pen->arrayOfPoints[0].get());
  EXPECT_FALSE(bunny->isAllowToDrag);
  expectAtRest(*c, false);
}

TEST_F(Cells, TheLocksOfAFingerOnTheGateAreGivenBackWhenTheCellIsSwitchedOff) {
  CellDoorHandler* c = cell();
  seconds(0.6f);
  press(kPen);
  EXPECT_TRUE(vet::ItemMover::stop);
  c->gameObject().setActive(false);
  expectLocksFree();
  release();
}

class HandHolder : public Cells {
 public:
  HandHolder() {
    hook = area("Hook", {4, 1, 0}, {1.6f, 1.6f}, {{0, -0.3f, 0}});
    basket = item("Basket", {});
    accepts(*basket, {hook});
    GameObject* point = hook->arrayOfPoints[0].get();
    basket->gameObject().setParent(point, false);
    basket->gameObject().setLocalScale({0.5f, 0.5f, 1});  // as a placement leaves it; it started at 1
    point->setLocalRotation(30);
    hook->gameObject().addComponent<vet::ForHandItemTapped>()->ObjectToSwitch = basket;
    frames();
  }
  vet::PlacingObjectData* hook = nullptr;
  vet::Interactable* basket = nullptr;
};

TEST_F(HandHolder, ATapOnTheHolderPutsItsObjectOnTheFingerAsItStartedAndTheLiftDropsIt) {
  item("Ball", {-3, -3.4f, 0});  // an ordinary pick-up first, grabbed off its centre
  frames();
  press({-2.7f, -3.2f, 0});
  moveTo({2, -3.2f, 0}, 3);
  release();
  seconds(0.2f);

  press({4.6f, 1.6f, 0});  // on the holder, beside the basket
  GameObject& b = basket->gameObject();
  EXPECT_EQ(vet::ItemMover::selectedItem.get(), &b);
  EXPECT_FALSE(b.parent());
  expectNear(b.position(), {4.6f, 1.6f, 0});
  expectNear(b.localScale(), {1, 1, 1});
  EXPECT_NEAR(b.rotation(), 0, 1e-4f);
  EXPECT_EQ(b.getComponent<eng::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  moveTo({-5, -3.4f, 0}, 6);
  // on the finger, whatever the last pick-up's grab was
  expectNear(b.position(), {-5, -3.4f, 0}, 0.02f);
  release();
  seconds(0.3f);
  EXPECT_FALSE(vet::ItemMover::selectedItem);
  expectNear(b.position(), {-5, -3.4f, 0}, 0.02f);  // it lies on the floor where it was let go
  expectLocksFree();

  tap({4.6f, 1.6f, 0});  // the holder is empty now: the basket stays where it lies
  expectNear(b.position(), {-5, -3.4f, 0}, 0.02f);
  expectLocksFree();
}

TEST_F(HandHolder, ATapIsIgnoredWhileThePanelTheLockOrAShutAreaSaySo) {
  struct Case {
    const char* name;
    void (*set)(HandHolder&, bool on);
  };
  const Case cases[] = {
      {"a UI panel is open", [](HandHolder&, bool on) { vet::GameManager::Instance().ForUI = on; }},
      {"the world is busy", [](HandHolder&, bool on) { vet::ItemMover::stop = on; }},
      {"the holder is locked away",
       [](HandHolder& h, bool on) { h.hook->gameObject().getComponent<eng::Collider>()->setEnabled(!on); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.set(*this, true);
    EXPECT_FALSE(hook->gameObject().getComponent<vet::ForHandItemTapped>()->Tapped({4.6f, 1.6f}));
    EXPECT_EQ(basket->gameObject().parent(), hook->arrayOfPoints[0].get());
    k.set(*this, false);
  }
}

}  // namespace
}  // namespace worldtest
