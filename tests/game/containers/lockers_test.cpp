// Lockers, curtains, exit doors and switches: what they lock, when they unlock, and the taps they ignore.
#include "../world/WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Settings.h"
#include "game/containers/ClickHandler.h"
#include "game/containers/CurtainHandler.h"
#include "game/containers/DoorScripts.h"
#include "game/containers/ForHandlingLockerOnReset.h"
#include "game/containers/ForSettingClothesInCenter.h"
#include "game/containers/HandlingBedIssue.h"
#include "game/containers/LockerObject.h"
#include "game/containers/StateChangerObject.h"
#include "game/containers/SwitcherObject.h"

namespace worldtest {
namespace {

// Holds the pieces most tests here share: a shelf with two points and a cup on the first. A test
// reads the effect of a closed or open state from the cup's isAllowToDrag and from whether the
// shelf's collider is enabled. State is changed either by a tap or by a direct CurrentState call,
// and seconds() then lets delayed unlocks and swings run out.
class Lockers : public WorldTest {
 protected:
  Lockers() {
    sound = sounds();
    shelf = area("Shelf", {0, 0, 0}, {3, 1}, {{-1, 0, 0}, {1, 0, 0}});
    cup = item("Cup", {5, 0, 0});
    cup->gameObject().setParent(shelf->arrayOfPoints[0].get(), false);
    // The cup was made at x 5, so its local position is cleared to put it exactly on the first
    // point, at (-1, 0, 0).
    cup->gameObject().setLocalPosition({});
  }

  // A cupboard in picture mode: a closed picture over the shelf, an open picture beside it.
  vet::LockerObject* cupboard() {
    GameObject* o = make("Cupboard");
    // The object stays inactive until its fields are filled, so the locker starts up with its
    // pictures and areas already set. Callers get it back closed, after the frames() below.
    o->setActive(false);
    GameObject* closed = make("Closed", {0, 0, 0}, o);
    closed->addComponent<eng::SpriteRenderer>()->sprite = sprite({3, 2});
    // The two pictures must not overlap: the closed one spans x -1.5 to 1.5 and this one -3.5 to
    // -2.5. A tap at 0 can therefore mean only "open" and a tap at -3 only "close".
    GameObject* open = make("Open", {-3, 0, 0}, o);
    open->addComponent<eng::SpriteRenderer>()->sprite = sprite({1, 2});
    auto* l = o->addComponent<vet::LockerObject>();
    l->isAngleBased = false;
    l->CloseStateImage = closed;
    l->OpenStateImage = {open};
    l->arrayOfAreaUnderConsidration = {shelf->gameObject().getComponent<eng::Collider>()};
    l->openingSound = std::make_shared<eng::AudioClip>();
    l->closingSound = std::make_shared<eng::AudioClip>();
    o->setActive(true);
    frames();
    return l;
  }
  void tap(Vec3 at) {
    press(at);
    release();
  }
  eng::Collider* shelfBox() const { return shelf->gameObject().getComponent<eng::Collider>(); }

  vet::SoundManager* sound = nullptr;
  vet::PlacingObjectData* shelf = nullptr;
  vet::Interactable* cup = nullptr;
};

TEST_F(Lockers, AClosedLockerLocksWhatItHoldsAndUnlocksItShortlyAfterOpening) {
  vet::LockerObject* l = cupboard();
  EXPECT_EQ(l->CurrentState(), vet::lockerState::close);
  EXPECT_FALSE(cup->isAllowToDrag);
  EXPECT_FALSE(shelfBox()->enabled());
  EXPECT_EQ(sound->effectSource->playCount(), 0);  // the first close is silent

  tap({0, 0, 0});
  EXPECT_EQ(l->CurrentState(), vet::lockerState::open);
  // The state changes at once but the unlock is delayed, so the cup is still locked here and free
  // 0.2 seconds later. Locking has no such delay, as the check right after the second tap shows.
  EXPECT_FALSE(cup->isAllowToDrag);
  seconds(0.2f);
  EXPECT_TRUE(cup->isAllowToDrag);
  EXPECT_TRUE(shelfBox()->enabled());

  tap({-3, 0, 0});
  EXPECT_EQ(l->CurrentState(), vet::lockerState::close);
  EXPECT_FALSE(cup->isAllowToDrag);
  EXPECT_EQ(sound->effectSource->playCount(), 2);  // opening and the second close
  // These two flags are shared beyond the locker, so a finished tap must leave both false or
  // dragging and camera movement would stay blocked.
  EXPECT_FALSE(vet::ItemMover::stop);
  EXPECT_FALSE(vet::CameraController::stop);
}

TEST_F(Lockers, ClosingBeforeTheDelayedUnlockKeepsTheObjectsLocked) {
  vet::LockerObject* l = cupboard();
  l->CurrentState(vet::lockerState::open);
  l->CurrentState(vet::lockerState::close);
  // Opening has already scheduled an unlock when the close arrives. The wait is longer than the
  // 0.2 seconds in which an undisturbed unlock happens, so a pending one that was not dropped
  // would show up here.
  seconds(0.3f);
  EXPECT_FALSE(cup->isAllowToDrag);
  EXPECT_FALSE(shelfBox()->enabled());
}

TEST_F(Lockers, ATapWhileAnObjectIsHeldDoesNothing) {
  vet::LockerObject* l = cupboard();
  // Any object in selectedItem counts as held. The tap lands on the closed picture, the same spot
  // that opens the cupboard when the finger is empty.
  vet::ItemMover::selectedItem = make("Held");
  tap({0, 0, 0});
  EXPECT_EQ(l->CurrentState(), vet::lockerState::close);
}

TEST_F(Lockers, AnAngleLockerIgnoresTapsWhileSwingingAndAStateChangeMidSwingNeverUnlocksBehindAClosedDoor) {
  GameObject* door = make("Door", {0, 0, 0});
  door->setActive(false);
  // This door has no open and closed pictures. One box takes the taps in both states, so the same
  // spot opens and closes it.
  door->addComponent<eng::BoxCollider>()->size = {3, 2};
  auto* l = door->addComponent<vet::LockerObject>();
  l->rotationAngleY = 80;
  l->arrayOfAreaUnderConsidration = {shelfBox()};
  door->setActive(true);
  // 1.1 seconds covers a whole swing, so the first tap does not fall into movement left over from
  // start-up.
  seconds(1.1f);

  tap({0, 0, 0});
  EXPECT_EQ(l->CurrentState(), vet::lockerState::open);
  EXPECT_TRUE(l->swinging());
  tap({0, 0, 0});  // mid-swing: ignored
  EXPECT_EQ(l->CurrentState(), vet::lockerState::open);
  seconds(1.1f);
  EXPECT_TRUE(cup->isAllowToDrag);
  EXPECT_FALSE(l->swinging());

  tap({0.1f, 0, 0});  // closing
  l->CurrentState(vet::lockerState::open);  // the juicer or oven reopens it at once
  // Three changes now fall within one swing: close by the tap, then open, then close. The last one
  // must win, and neither the swing nor the unlock belonging to the open may act afterwards.
  l->CurrentState(vet::lockerState::close);
  seconds(1.2f);
  EXPECT_FALSE(cup->isAllowToDrag);
  EXPECT_FALSE(l->swinging());  // taps work again
  // If a replaced swing left the door marked as swinging, this tap would be ignored like the
  // mid-swing one above and the state would stay closed.
  tap({0.1f, 0, 0});
  EXPECT_EQ(l->CurrentState(), vet::lockerState::open);
}

TEST_F(Lockers, AnObjectPutBackIntoAClosedLockerStaysLocked) {
  vet::LockerObject* l = cupboard();
  auto* guard = shelf->arrayOfPoints[1]->addComponent<vet::ForHandlingLockerOnReset>();
  guard->myLocker = l;
  auto* spoon = item("Spoon", {6, 0, 0});
  frames();
  // The spoon arrives after the locker has closed, so the locking done at closing never reached
  // it. The guard on this point has to bring its drag flag into line with the locker's state.
  spoon->gameObject().setParent(shelf->arrayOfPoints[1].get(), false);
  spoon->isAllowToDrag = true;  // as a reset leaves it
  frames();
  EXPECT_FALSE(spoon->isAllowToDrag);

  tap({0, 0, 0});
  // Waiting out the delayed unlock matters: the flag is set to false by hand afterwards, so the
  // locker's own unlock cannot be what turns it true again.
  seconds(0.2f);
  spoon->gameObject().setParent(nullptr);
  // A frame with the point empty makes the spoon's return a new arrival, this time under an open
  // locker.
  frames();
  spoon->gameObject().setParent(shelf->arrayOfPoints[1].get(), false);
  spoon->isAllowToDrag = false;
  frames();
  EXPECT_TRUE(spoon->isAllowToDrag);
}

TEST_F(Lockers, ACurtainLocksWhileDrawnAndAQuickRedrawKeepsItLocked) {
  GameObject* o = make("CurtainShelf");
  o->setActive(false);
  GameObject* cloth = make("Cloth", {0, 0, 0}, o);
  cloth->addComponent<eng::SpriteRenderer>()->sprite = sprite({3, 2});
  auto* animator = cloth->addComponent<eng::Animator>();
  auto clip = [&](const char* name) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = name;
    // The clips carry a name and a length but no movement. The test reads which one was started
    // from the animator's state name.
    c->length = 0.5f;
    animator->clips.push_back(c);
    return c;
  };
  auto* c = o->addComponent<vet::CurtainHandler>();
  c->CurtainObject = cloth;
  c->CloseClip = clip("CurtainClose");
  c->OpenClip = clip("CurtainOpen");
  c->arrayOfAreaUnderConsidration = {shelfBox()};
  // At 0.4 of its width of 3 the cloth reaches only to x 0.6, while the tap below lands at 1.2.
  // The tap works only if the closed curtain takes up its full width again.
  cloth->setLocalScale({0.4f, 1, 1});  // drawn back as placed
  o->setActive(true);
  frames();
  EXPECT_FALSE(cup->isAllowToDrag);
  EXPECT_EQ(animator->currentState(), "CurtainClose");

  tap({1.2f, 0, 0});  // inside the drawn curtain
  EXPECT_EQ(c->CurrentState(), vet::curtainState::open);
  EXPECT_EQ(animator->currentState(), "CurtainOpen");
  c->CurrentState(vet::curtainState::close);
  seconds(0.3f);
  EXPECT_FALSE(cup->isAllowToDrag);
  c->CurrentState(vet::curtainState::open);
  // The unlock comes within 0.3 seconds, before the 0.5 second opening clip has run out, so it
  // does not wait for the animation to end.
  seconds(0.3f);
  EXPECT_TRUE(cup->isAllowToDrag);
}

TEST_F(Lockers, TheExitDoorOpensShowsItsSignAndLeavesOnce) {
  GameObject* o = make("ExitDoor");
  o->setActive(false);
  GameObject* closed = make("Closed", {0, 0, 0}, o);
  closed->addComponent<eng::SpriteRenderer>()->sprite = sprite({2, 3});
  GameObject* open = make("Open", {0, 0, 0}, o);
  open->addComponent<eng::SpriteRenderer>()->sprite = sprite({2, 3});
  GameObject* sign = make("Sign", {0, 2.5f, 0}, o);
  sign->addComponent<eng::SpriteRenderer>()->sprite = sprite({1, 1});
  auto* d = o->addComponent<vet::DoorScripts>();
  d->openDoor = open;
  d->closeDoor = closed;
  d->nextButton = sign;
  d->nextSceneName = "Kitchen";
  sound->buttonClick = std::make_shared<eng::AudioClip>();
  o->setActive(true);
  frames();
  EXPECT_FALSE(open->activeSelf());
  EXPECT_FALSE(sign->activeSelf());
  tap({0, 0, 0});
  EXPECT_TRUE(open->activeSelf());
  EXPECT_TRUE(sign->activeSelf());
  // The sign spans y 2 to 3 and the door pictures end at 1.5, so this tap touches the sign alone.
  tap({0, 2.5f, 0});  // the sign does not close the door
  EXPECT_TRUE(open->activeSelf());
  d->GoToNextScene();
  // The second call must do nothing. The click is the only clip this test sets, so a second leave
  // would raise the play count to 2.
  d->GoToNextScene();
  EXPECT_TRUE(d->leaving());
  EXPECT_EQ(sound->effectSource->playCount(), 1);  // one click, one leave
}

TEST_F(Lockers, ASwitchThatStartsOnTurnsOffFirstAndItsOneShotSoundFollowsTheMusicSetting) {
  GameObject* lamp = pressable("Lamp", {0, 3, 0});
  lamp->setActive(false);
  GameObject* light = make("Light");
  auto* s = lamp->addComponent<vet::SwitcherObject>();
  // With this set, the switch counts as on before it is ever touched, so the first tap turns the
  // light off and the second turns it on.
  s->isAlreadyOn = true;
  s->isParticleLoopBased = false;
  s->arrayOfToTurnOn = {light};
  s->tappingSound = std::make_shared<eng::AudioClip>();
  lamp->setActive(true);
  frames();
  // The setting is changed between taps on the same running switch, so it has to be read at each
  // tap and not kept from start-up. With 0 the light still switches but nothing is heard.
  engine.settings().set("Music", 0);
  tap({0, 3, 0});
  EXPECT_FALSE(s->isOn());
  EXPECT_FALSE(light->activeSelf());
  // The switch plays through an AudioSource on the lamp itself, not through the shared
  // effectSource that the locker tests count.
  auto* own = lamp->getComponent<eng::AudioSource>();
  EXPECT_EQ(own->playCount(), 0);
  engine.settings().set("Music", 1);
  tap({0, 3, 0});
  EXPECT_TRUE(s->isOn());
  EXPECT_TRUE(light->activeSelf());
  EXPECT_EQ(own->playCount(), 1);
  EXPECT_FALSE(vet::CameraController::stop);
}

TEST_F(Lockers, AStateChangerCyclesBackToItsFirstPictureAndTogglesItsLoop) {
  GameObject* radio = pressable("Radio", {0, 3, 0});
  auto* s = radio->addComponent<vet::StateChangerObject>();
  s->isSpriteBased = true;
  s->isLopping = true;
  s->tappingSound = std::make_shared<eng::AudioClip>();
  s->arrayOfSpritesToChangeWith = {sprite({1, 1}), sprite({1, 1})};
  frames();
  auto* r = radio->getComponent<eng::SpriteRenderer>();
  std::vector<std::shared_ptr<eng::Sprite>> shown;
  std::vector<bool> playing;
  // Three taps over two pictures give first, second, first. The first tap shows entry 0, not entry
  // 1, and the loop goes on, off, on in step with it.
  for (int i = 0; i < 3; ++i) {
    tap({0, 3, 0});
    shown.push_back(r->sprite);
    playing.push_back(s->playing());
  }
  // Sprites are compared by pointer, so the two stay distinct although they have the same size.
  EXPECT_EQ(shown, (std::vector{s->arrayOfSpritesToChangeWith[0], s->arrayOfSpritesToChangeWith[1],
                                s->arrayOfSpritesToChangeWith[0]}));
  EXPECT_EQ(playing, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(Lockers, ABedIsUntouchableWhileOccupiedAndAHangerKeepsItsClothCentred) {
  GameObject* bedObject = pressable("Bed", {0, -3, 0});
  GameObject* point = make("BedPoint", {0, 0, 0}, bedObject);
  // The bed counts as occupied when this point has a child, not when the bed itself has one: the
  // point is already a child of the bed while the collider is still enabled.
  bedObject->addComponent<vet::HandlingBedIssue>()->myChild = point;
  auto* hanger = make("Hanger", {4, 3, 0});
  hanger->addComponent<vet::ForSettingClothesInCenter>();
  // The dress starts off centre by (0.4, -0.2). Its place is read at the end, after several
  // frames, and must be the hanger's own origin.
  GameObject* dress = make("Dress", {0.4f, -0.2f, 0}, hanger);
  frames();
  auto* box = bedObject->getComponent<eng::Collider>();
  EXPECT_TRUE(box->enabled());
  GameObject* lion = make("Lion", {}, point);
  frames();
  EXPECT_FALSE(box->enabled());
  lion->setParent(nullptr);
  frames();
  EXPECT_TRUE(box->enabled());
  expectNear(dress->localPosition(), {0, 0, 0});
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(Lockers, AFridgeDoorTogglesItsShapeAndFoodAndOnlyTheTwoNamedDoorsAct) {
  // The three rounds have the same set-up apart from the names, so the door object's name alone
  // decides whether the tap acts. SideDoor is the control: it stays closed, its milk stays locked
  // and its box keeps its width of 2.
  for (const char* name : {"UpperDoor", "LowerDoor", "SideDoor"}) {
    GameObject* shelves = make(std::string(name) + "Shelves");
    GameObject* shelf = make("Shelf", {}, shelves);
    GameObject* point = make("Point", {}, shelf);
    auto* milk = item(std::string(name) + "Milk", {});
    // The milk sits three levels below parentObject, under a shelf and a point, so the unlock has
    // to reach that deep and not just the direct children.
    milk->gameObject().setParent(point, false);
    milk->isAllowToDrag = false;
    GameObject* door = pressable(name, {0, 3, 0});
    auto* click = door->addComponent<vet::ClickHandler>();
    click->parentObject = shelves;
    click->fridgeCollider = door->getComponent<eng::BoxCollider>();
    frames();
    press({0, 3, 0});
    release();
    bool acts = std::string(name) != "SideDoor";
    EXPECT_EQ(click->isOpen(), acts) << name;
    EXPECT_EQ(milk->isAllowToDrag, acts) << name;
    EXPECT_FLOAT_EQ(click->fridgeCollider->size.x, acts ? vet::ClickHandler::kOpenWidth : 2.f) << name;
    // Each round puts its door at the same spot, so the old one is removed first, or it could take
    // the next round's tap.
    eng::destroy(door);
    frames();
  }
}

}  // namespace
}  // namespace worldtest
