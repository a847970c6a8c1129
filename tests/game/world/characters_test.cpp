// Characters, the character bar and clothes: parking and taking out, the gap opened along the bar, the way
// back to the bar, sitting with a pose that survives hiding, hands emptied on a chair, dressing, and the size
// of a character on a floor with depth.
#include <algorithm>
#include <cmath>

#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/world/CharacterBarController.h"
#include "game/world/CharacterManager.h"
#include "game/world/ClothAttacherObjects.h"
#include "game/world/FloorDepth.h"

namespace worldtest {
namespace {

// The fixture supplies what a bar or clothes test needs besides the base world: an item mover, a
// floor strip centred on y = -2, and builders for characters and a filled bar. The floor decides
// where loose things end up, so a test about falling into nothing has to switch it off first.
class Characters : public WorldTest {
 protected:
  Characters() {
    GameObject* movers = make("Movers");
    // The mover is added and configured while its object is inactive, so its settings are already
    // in place when the object is switched on.
    movers->setActive(false);
    mover = movers->addComponent<vet::ItemMover>();
    // Scaling by height is off, because it would change the size of a dragged character and mix
    // with the fixed bar scale of 0.7 that the tests compare against.
    mover->isScalingEffectUse = false;
    movers->setActive(true);
    floor = ground("Floor", {0, -2, 0}, {30, 3});
  }

  // Builds an animator whose states are one-second clips known only by their names. Tests compare
  // currentState() with these names, so a clip asked for elsewhere has to carry the same name.
  static eng::Animator* animator(GameObject& o, const std::vector<std::string>& states) {
    auto* a = o.addComponent<eng::Animator>();
    for (const auto& n : states) {
      auto c = std::make_shared<eng::AnimationClip>();
      c->name = n;
      c->length = 1;
      a->clips.push_back(c);
    }
    return a;
  }

  // Makes a character 1 wide and 2 high with two sprite orders, the states Idle and Sit, and three
  // dress variants as children. Only variant 0 starts active, so a test that needs an undressed
  // character must switch it off itself.
  vet::CharacterManager* character(const std::string& name, Vec3 at) {
    auto* c = item<vet::CharacterManager>(name, at, {0, 1}, {1, 2});
    c->gameObject().setTag("Character");
    animator(c->gameObject(), {"Idle", "Sit"});
    for (int k = 0; k < 3; ++k) {
      GameObject* dress = make(name + "Dress" + std::to_string(k), {}, &c->gameObject());
      dress->setActive(k == 0);
      c->arrayOfDress.emplace_back(dress);
    }
    return c;
  }

  // A bar of 12 x 2 units with five standing points 2 units apart, characters on all but `freePoint`.
  vet::CharacterBarController* bar(int freePoint, std::vector<vet::CharacterManager*>& parkedOut) {
    // The bar is assembled while inactive, so the points and their guests exist before it wakes.
    // The points stand at local x -4, -2, 0, 2 and 4; passing -1 as freePoint matches no index and
    // fills them all.
    GameObject* o = make("Bar");
    o->setActive(false);
    o->addComponent<eng::SpriteRenderer>()->sprite = sprite({12, 2});
    auto* b = o->addComponent<vet::CharacterBarController>();
    for (int k = 0; k < 5; ++k) {
      GameObject* point = make("Stand" + std::to_string(k), {-4.f + 2.f * k, -0.4f, 0}, o);
      b->arrayOfStandingPoints.emplace_back(point);
      // A skipped point adds nothing to parkedOut, so from there on the indices shift: with
      // freePoint 3, parkedOut[3] is Guest4 and not Guest3.
      if (k == freePoint) continue;
      auto* c = character("Guest" + std::to_string(k), {});
      // Passing false keeps the local position, here zero, so each guest stands exactly on its
      // point.
      c->gameObject().setParent(point, false);
      parkedOut.push_back(c);
    }
    b->MakeScalingUpFactor_CharacterScale = true;
    o->setActive(true);
    frames();
    return b;
  }

  // The button toggles the panel, so it must not be pressed until the closing at scene start has
  // run out. The second wait lets the opening finish, after which positions and scales are stable.
  void openBar(vet::CharacterBarController& b) {
    seconds(0.9f);  // the closing of the scene start
    b.PanelButtonFunction();
    seconds(0.9f);
  }

  vet::ItemMover* mover = nullptr;
  GameObject* floor = nullptr;
};

TEST_F(Characters, TheBarOpensByItsHeightAndClosesBack) {
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(-1, guests);
  GameObject* cam = &eng::Camera::main()->gameObject();
  seconds(0.9f);
  EXPECT_FALSE(b->gameObject().activeSelf());
  // The view is 10 units tall (the background 12): laid out for the view, not the background.
  EXPECT_NEAR(b->gameObject().position().y, -8, 1e-3f) << "below the screen";
  EXPECT_NEAR(guests[0]->gameObject().localScale().x, 0.1f, 1e-3f);
  b->PanelButtonFunction();
  seconds(0.9f);
  EXPECT_NEAR(cam->position().y, -2, 1e-3f);
  EXPECT_NEAR(b->gameObject().position().y, -6, 1e-3f)
      << "from the lowered view's bottom (-7) up to where the closed view ended (-5): it covers nothing of the scene";
  EXPECT_TRUE(b->isCharacterPanelOpen);
  EXPECT_TRUE(guests[0]->isAllowToDrag);
  EXPECT_NEAR(guests[0]->gameObject().localScale().x, 0.7f, 1e-3f);
  b->PanelButtonFunction();
  seconds(0.9f);
  EXPECT_NEAR(cam->position().y, 0, 1e-3f);
  EXPECT_FALSE(b->isCharacterPanelOpen);
  EXPECT_FALSE(guests[0]->isAllowToDrag);
}

// A bar stretched to the screen spans it when narrower and scrolls when wider; one that must not scroll is
// drawn exactly as wide as the screen either way.
TEST_F(Characters, AStretchedBarSpansTheScreenAndANonScrollingOneIsExactlyAsWide) {
  float screenWidth = 2 * eng::Camera::main()->halfWidth();
  struct Case {
    float width;
    bool scrollingOff;
    float drawn;   // the bar's drawn width once laid out
    float scroll;  // how far it scrolls each way
  };
  for (const Case& c : {Case{12, false, screenWidth, 0}, Case{24, false, 24, 12 - screenWidth / 2},
                        Case{12, true, screenWidth, 0}, Case{24, true, screenWidth, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + (c.scrollingOff ? " not scrolling" : " stretched"));
    GameObject* o = make("Bar");
    o->setActive(false);
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->sprite = sprite({c.width, 2});
    auto* b = o->addComponent<vet::CharacterBarController>();
    b->isStretchedToScreen = !c.scrollingOff;
    b->isScrollingOff = c.scrollingOff;
    o->setActive(true);
    frames();
    EXPECT_NEAR(r->bounds().size().x, c.drawn, 1e-3f);
    EXPECT_NEAR(b->scrollMaximum(), c.scroll, 1e-3f);
    EXPECT_NEAR(b->scrollMinimum(), -c.scroll, 1e-3f);
    eng::destroy(o);
    frames();
  }
}

// Two searches are compared. FindTheNearestChildPoint ignores who stands where: from x = -3.4,
// point 0 at -4 is 0.6 away and point 1 at -2 is 1.4 away. FindTheNearestChild_WithoutParent
// considers free points only, so it picks point 3 at x = 2 although it is 5.4 away, and returns -1
// when none is left. Callers must check for -1 before indexing.
TEST_F(Characters, FreeStandingPointsAreFoundByDistanceAndNoneWhenTheBarIsFull) {
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(3, guests);
  GameObject* probe = make("Probe", {-3.4f, -7, 0});
  EXPECT_EQ(b->FindTheNearestChildPoint(*probe), 0);
  EXPECT_EQ(b->FindTheNearestChild_WithoutParent(*probe), 3) << "the only free point, however far";
  // Being a child of the point is what makes it taken; where the character actually stands does
  // not matter.
  character("Extra", {})->gameObject().setParent(b->arrayOfStandingPoints[3].get());
  EXPECT_EQ(b->FindTheNearestChild_WithoutParent(*probe), -1);
  // At x = -3 the points at -4 and -2 are both 1 unit away.
  probe->setPosition({-3, -7, 0});
  EXPECT_EQ(b->FindTheNearestChildPoint(*probe), 0) << "ties go to the earlier point";
}

// Guest 3 is dragged to point 1. The guests between the gap and the point it left move up by one,
// 1 to 2 and 2 to 3, which fills point 3 and empties point 1. The order of the others is kept and
// no point gets two characters.
TEST_F(Characters, DraggingAlongTheBarOpensAGapAndTheDropParksThere) {
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(-1, guests);  // guests 0..4 on points 0..4
  openBar(*b);
  GameObject* third = &guests[3]->gameObject();
  // The grab is 0.3 above the character's origin and the drag target has the same 0.3 added, so
  // the origin itself ends up on point 1.
  press(third->position() + Vec3{0, 0.3f, 0});
  ASSERT_EQ(vet::ItemMover::selectedItem.get(), third);
  moveTo(b->arrayOfStandingPoints[1]->position() + Vec3{0, 0.3f, 0}, 8);
  seconds(0.3f);
  // These checks come before the release: the gap opens during the drag, and the held character is
  // not yet a child of the point it hovers over.
  EXPECT_EQ(guests[1]->gameObject().parent(), b->arrayOfStandingPoints[2].get());
  EXPECT_EQ(guests[2]->gameObject().parent(), b->arrayOfStandingPoints[3].get());
  EXPECT_EQ(b->arrayOfStandingPoints[1]->childCount(), 0u);
  release();
  seconds(0.1f);
  EXPECT_EQ(third->parent(), b->arrayOfStandingPoints[1].get());
  expectNear(third->localScale(), {0.7f, 0.7f, 1});
  EXPECT_TRUE(guests[3]->isInCharacterBar);
  EXPECT_FALSE(vet::ItemMover::stop);
}

// With no ground and no area to take it, the character must not be lost in the world. At x = 5 the
// free point 4 at x = 4 is 1 unit away, while point 0, where it came from, is 9 away, so it parks
// in a new place and takes the bar scale again.
TEST_F(Characters, ACharacterTakenFromTheBarAndDroppedOverNothingGoesBackToTheBar) {
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(4, guests);
  openBar(*b);
  floor->setActive(false);  // no ground anywhere
  GameObject* first = &guests[0]->gameObject();
  press(first->position());
  moveTo({5, 1, 0}, 6);
  release();
  seconds(0.1f);
  EXPECT_EQ(first->parent(), b->arrayOfStandingPoints[4].get()) << "the nearest free standing point";
  EXPECT_TRUE(guests[0]->isInCharacterBar);
  expectNear(first->localScale(), {0.7f, 0.7f, 1});
  EXPECT_FALSE(vet::ItemMover::stop);
}

// Sitting works on three things at once: the character snaps to the chair's point, plays the
// chair's clip, and lets go of what it holds. The pose then has to return after the object was
// inactive, instead of the animator falling back to Idle.
TEST_F(Characters, ASeatedPoseSurvivesHidingAndAChairEmptiesTheHands) {
  auto* chair = area("Chair", {3, -1, 0}, {2, 2}, {{0, 0.2f, 0}});
  chair->ResetHandItemsOnPlace = true;
  // This clip is a separate object from the one in the character's animator and shares only the
  // name Sit, so the state is matched by name.
  chair->clipToPlay = std::make_shared<eng::AnimationClip>();
  chair->clipToPlay->name = "Sit";
  auto* kid = character("Kid", {-3, -2, 0});
  kid->isInCharacterBar = false;
  accepts(*kid, {chair});
  GameObject* hand = make("PlacingObjectForLeftHand", {0.5f, 0, 0}, &kid->gameObject());
  make("HandPoint", {}, hand);
  kid->arrayOfHands[0] = hand;
  auto* cup = item("Cup", {-6, -2, 0});
  frames();
  // The local position (-6, -2) is kept, so the cup hangs far from the hand. After the character
  // moves to x = 3 the cup is near (-2.5, -3), within the floor strip that spans y from -3.5 to
  // -0.5, and can therefore land at that spot.
  cup->gameObject().setParent(hand->child(0), false);
  kid->gameObject().setPosition({3, -1, 0});
  kid->InteractedWith();
  seconds(0.6f);
  EXPECT_EQ(kid->gameObject().parent(), chair->arrayOfPoints[0].get());
  EXPECT_EQ(kid->gameObject().getComponent<eng::Animator>()->currentState(), "Sit");
  EXPECT_EQ(cup->gameObject().parent(), floor->parent()) << "the cup landed where it was let go";
  kid->gameObject().setActive(false);
  frames();
  kid->gameObject().setActive(true);
  frames();
  EXPECT_EQ(kid->gameObject().getComponent<eng::Animator>()->currentState(), "Sit");
}

// GetActiveDressNumber derives the number from which dress objects are active. With none active
// the number is -1; with 1 and 2 both active the result is 2, so a later variant wins over an
// earlier one. ChangeMyDressTo then shows the requested variant and hides the one shown before.
TEST_F(Characters, TheActiveVariantIsTheLastOneShown) {
  auto* kid = character("Kid", {0, -2, 0});
  kid->arrayOfDress[0]->setActive(false);
  kid->currentDressNumber = -1;
  kid->GetActiveDressNumber();
  EXPECT_EQ(kid->currentDressNumber, -1);
  kid->arrayOfDress[1]->setActive(true);
  kid->arrayOfDress[2]->setActive(true);
  kid->GetActiveDressNumber();
  EXPECT_EQ(kid->currentDressNumber, 2);
  kid->ChangeMyDressTo(0);
  EXPECT_TRUE(kid->arrayOfDress[0]->activeSelf());
  EXPECT_FALSE(kid->arrayOfDress[2]->activeSelf());
}

// The floor of 30 x 3 units at y -2 has depth: its band runs from the front (y -3.5, full size) to the back
// (y -0.5, half size).
class DepthFloor : public Characters {
 protected:
  DepthFloor() {
    depth = floor->addComponent<vet::FloorDepth>();
    depth->backScale = 0.5f;
  }

  // Frames until the world is idle (at most `limit` seconds), each frame's scale of `o` noted: the largest
  // change from one frame to the next.
  float largestStep(GameObject& o, float limit = 1) {
    float last = o.localScale().x, largest = 0;
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      frames();
      largest = std::max(largest, std::abs(o.localScale().x - last));
      last = o.localScale().x;
    }
    return largest;
  }

  // The most a carried character's size follows the floor in a frame, and the least change a child sees
  // as a jump (a tenth of its size from one frame to the next; at the seat below, its size on the seat and
  // on the floor differ by three tenths).
  static constexpr float kStep = vet::CharacterManager::kDepthRate / 60;
  static constexpr float kNoJump = 0.1f;

  vet::FloorDepth* depth = nullptr;
};

// Carried over the floor, a character takes the size of the height it is at; a toy carried the same way
// keeps its own.
TEST_F(DepthFloor, ACarriedCharacterIsSmallerTheFurtherBackAndAToyIsNot) {
  auto* kid = character("Kid", {-4, -3.5f, 0});
  kid->isInCharacterBar = false;
  auto* ball = item("Ball", {4, -3.5f, 0});
  ball->gameObject().setLocalScale({0.8f, 0.8f, 1});
  frames();
  ball->originalScale = {0.8f, 0.8f, 1};
  struct Case {
    float y, size;
  };
  for (GameObject* held : {&kid->gameObject(), &ball->gameObject()}) {
    bool isCharacter = held == &kid->gameObject();
    press(held->position());
    ASSERT_EQ(vet::ItemMover::selectedItem.get(), held);
    for (Case c : {Case{-3.5f, 1}, Case{-2, 0.75f}, Case{-0.5f, 0.5f}, Case{1.5f, 0.5f}, Case{-4.5f, 1}}) {
      SCOPED_TRACE((isCharacter ? "character at " : "toy at ") + std::to_string(c.y));
      moveTo({held->position().x, c.y, 0}, 30);  // at an ordinary pace: the size keeps up
      frames();
      EXPECT_NEAR(held->localScale().x, isCharacter ? c.size : 0.8f, 1e-3f);
      EXPECT_NEAR(held->localScale().y, isCharacter ? c.size : 0.8f, 1e-3f);
    }
    moveTo({held->position().x, -3, 0}, 4);
    release();
    seconds(0.7f);
  }
  EXPECT_NEAR(ball->gameObject().localScale().x, 0.8f, 1e-3f);
}

// Let go over the floor it stays at the size it had in the finger; let go in the air it shrinks or grows
// with the fall; picked up again it keeps that size. No frame jumps.
TEST_F(DepthFloor, NothingJumpsBetweenTheLastDragFrameAndTheLanding) {
  auto* kid = character("Kid", {0, -3.5f, 0});
  kid->isInCharacterBar = false;
  frames();
  GameObject& o = kid->gameObject();
  press(o.position());
  moveTo({0, -1, 0}, 30);
  frames();
  float inTheFinger = o.localScale().x;
  EXPECT_NEAR(inTheFinger, depth->ScaleAt(-1), 1e-3f);
  release();
  EXPECT_LT(largestStep(o), 1e-4f) << "it stays where it was let go";
  EXPECT_NEAR(o.localScale().x, inTheFinger, 1e-4f);
  EXPECT_NEAR(o.position().y, -1, 1e-3f);

  press(o.position());
  EXPECT_NEAR(o.localScale().x, inTheFinger, 1e-4f) << "no jump at the pick-up";
  moveTo({3, 3, 0}, 30);  // above the floor: the back's size
  EXPECT_NEAR(o.localScale().x, 0.5f, 1e-3f);
  release();
  float step = largestStep(o);
  EXPECT_NEAR(o.position().y, -2, 1e-3f) << "fell to the floor";
  EXPECT_NEAR(o.localScale().x, depth->ScaleAt(-2), 1e-3f);
  EXPECT_LT(step, kNoJump) << "grew with the fall";
  EXPECT_FALSE(vet::ItemMover::stop);
}

// Flung across the floor faster than its size may follow, it lands at the floor's size there all the same,
// never a jump.
TEST_F(DepthFloor, AFlungCharacterCatchesUpWithTheFloorAsItLands) {
  auto* kid = character("Kid", {0, -3.5f, 0});
  kid->isInCharacterBar = false;
  frames();
  GameObject& o = kid->gameObject();
  press(o.position());
  float last = o.localScale().x;
  moveTo({0, -0.5f, 0}, 3);  // front to back in three frames
  EXPECT_LE(last - o.localScale().x, 3 * kStep + 1e-4f);
  release();
  EXPECT_LT(largestStep(o), kNoJump);
  EXPECT_NEAR(o.localScale().x, 0.5f, 1e-3f);
}

// A ground strip that is only the line things fall to, with the floor behind it up to a height: a friend let
// go on that floor stands there at its size; a toy let go at the same height still falls to the strip.
TEST_F(DepthFloor, OnTheFloorBehindAStripAFriendStandsWhereItIsLetGoAndAToyFallsToTheStrip) {
  floor->setActive(false);
  GameObject* strip = ground("Strip", {0, -4, 0}, {30, 0.6f});  // -4.3 .. -3.7
  auto* behind = strip->addComponent<vet::FloorDepth>();
  behind->backScale = 0.5f;
  behind->reachAbove = 2.7f;  // the floor's back at -1
  auto* kid = character("Kid", {-4, -4, 0});
  kid->isInCharacterBar = false;
  auto* ball = item("Ball", {4, -4, 0});
  frames();
  for (GameObject* o : {&kid->gameObject(), &ball->gameObject()}) {
    press(o->position());
    moveTo({o->position().x, -1.5f, 0}, 30);
    release();
    seconds(0.7f);
  }
  EXPECT_NEAR(kid->gameObject().position().y, -1.5f, 1e-3f) << "stands where it was let go";
  EXPECT_NEAR(kid->gameObject().localScale().x, 1 - 0.5f * 2.8f / 3.3f, 1e-3f);
  EXPECT_EQ(kid->gameObject().parent(), strip->parent());
  EXPECT_NEAR(ball->gameObject().position().y, -4, 1e-3f) << "fell to the strip";
  EXPECT_NEAR(ball->gameObject().localScale().x, 1, 1e-3f);
  EXPECT_FALSE(vet::ItemMover::stop);
}

// A toy put into the hand of a friend standing small at the back takes the friend's size in the snap, and
// taken out again grows back to its own, neither at once.
TEST_F(DepthFloor, AToyInTheHandOfASmallFriendChangesSizeWithoutAJump) {
  auto* kid = character("Kid", {-4, -3.5f, 0});
  kid->isInCharacterBar = false;
  frames();
  press(kid->gameObject().position());
  moveTo({-4, -0.5f, 0}, 30);
  release();
  seconds(0.5f);
  ASSERT_NEAR(kid->gameObject().localScale().x, 0.5f, 1e-3f);
  auto* hand = area("PlacingObjectForLeftHand", {}, {1.2f, 1.2f}, {{0, 0, 0}});
  hand->gameObject().setParent(&kid->gameObject(), false);
  hand->gameObject().setLocalPosition({1, -0.5f, 0});
  auto* ball = item("Ball", {4, -3, 0}, {0}, {0.6f, 0.6f});
  accepts(*ball, {hand});
  frames();
  GameObject& o = ball->gameObject();
  auto drawn = [&o] { return o.lossyScale().x; };
  auto largestDrawnStep = [&](float limit) {
    float last = drawn(), largest = 0;
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      frames();
      largest = std::max(largest, std::abs(drawn() - last));
      last = drawn();
    }
    return largest;
  };
  press(o.position());
  moveTo(hand->arrayOfPoints[0]->position(), 20);
  release();
  EXPECT_LT(largestDrawnStep(0.6f), kNoJump);
  ASSERT_EQ(o.parent(), hand->arrayOfPoints[0].get());
  EXPECT_NEAR(drawn(), 0.5f, 1e-3f) << "the friend's size";
  press(o.position());
  EXPECT_NEAR(drawn(), 0.5f, kNoJump) << "taken out at the size it was drawn at...";
  EXPECT_LT(largestDrawnStep(0.4f), kNoJump);
  EXPECT_NEAR(drawn(), 1, 1e-3f) << "...then its own";
  release();
}

// On a seat it grows back to its own size as it moves onto the point; parked in the bar it has the bar's size.
TEST_F(DepthFloor, ASeatGivesItsOwnSizeAndTheBarItsSize) {
  auto* chair = area("Chair", {6, -1, 0}, {2, 2}, {{0, 0.2f, 0}});
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(4, guests);
  openBar(*b);
  vet::CharacterManager* kid = guests[0];
  accepts(*kid, {chair});
  GameObject& o = kid->gameObject();
  float own = kid->originalScale.x;  // the bar's up factor, 0.7
  press(o.position());
  moveTo({6, -1, 0}, 30);
  frames();
  EXPECT_NEAR(o.localScale().x, own * depth->ScaleAt(-1), 1e-3f) << "carried at the back";
  release();
  float step = largestStep(o);
  EXPECT_EQ(o.parent(), chair->arrayOfPoints[0].get());
  EXPECT_NEAR(o.localScale().x, own, 1e-3f) << "the seat's size";
  EXPECT_LT(step, kNoJump) << "grown in the snap, not at once";

  press(o.position());
  EXPECT_NEAR(o.localScale().x, own, kStep + 1e-4f) << "taken off the seat at the seat's size...";
  EXPECT_LT(largestStep(o, 0.4f), kStep + 1e-4f);
  EXPECT_NEAR(o.localScale().x, own * depth->ScaleAt(o.position().y), 1e-3f) << "...then the floor's size there";
  moveTo(b->arrayOfStandingPoints[4]->position() + Vec3{0, 0.3f, 0}, 30);
  release();
  seconds(0.2f);
  EXPECT_EQ(o.parent(), b->arrayOfStandingPoints[4].get());
  expectNear(o.localScale(), {b->CharacterScalingUpFactor, b->CharacterScalingUpFactor, 1});
}

// A character that finds no place goes back where it was picked up, at the floor's size there.
TEST_F(DepthFloor, ACharacterPutBackOnTheFloorHasTheSizeOfWhereItStands) {
  auto* bed = area("Bed", {6, -1, 0}, {2, 2}, {{0, 0.2f, 0}});
  auto* sleeper = character("Sleeper", {-6, -3, 0});
  sleeper->isInCharacterBar = false;
  auto* kid = character("Kid", {-4, -1, 0});
  kid->isInCharacterBar = false;
  accepts(*sleeper, {bed});
  accepts(*kid, {bed});
  frames();
  kid->InteractedWith();  // it stands there, at the floor's size
  seconds(0.3f);
  sleeper->gameObject().setPosition({6, -1, 0});
  sleeper->InteractedWith();
  seconds(0.4f);
  ASSERT_EQ(sleeper->gameObject().parent(), bed->arrayOfPoints[0].get());
  GameObject& o = kid->gameObject();
  press(o.position());
  EXPECT_NEAR(o.localScale().x, depth->ScaleAt(-1), 1e-3f);
  moveTo({6, -3, 0}, 30);
  moveTo({6, -1, 0}, 30);  // over the full bed
  release();
  seconds(0.4f);
  expectNear(o.position(), {-4, -1, 0});
  // the size a character put back has (the bar's up factor; with no bar, its default) at the floor's size there
  EXPECT_NEAR(o.localScale().x, vet::CharacterBarController::kDefaultScalingUp * depth->ScaleAt(-1), 1e-3f);
  EXPECT_FALSE(vet::ItemMover::stop);
}

// Adds a loose piece of clothing to the character fixture. One object stands for whichever variant
// it currently carries, so dressing a character swaps indices between the two and creates no new
// object.
class Clothes : public Characters {
 protected:
  // Makes a dress carrying the given variant, with a folded and an unfolded sprite for each of the
  // three. The index must match the character's arrayOfDress, since the same number picks the
  // sprite here and the dress there.
  vet::ClothAttacherObjects* dress(int variant, Vec3 at) {
    auto* d = item<vet::ClothAttacherObjects>("Dress", at, {0}, {1, 1});
    d->gameObject().setTag("Dress");
    for (int k = 0; k < 3; ++k) {
      // The lists are members and grow with each call. After a second call in one test they would
      // hold six entries, with 0 to 2 still the first set.
      folded.push_back(sprite({1, 0.5f}));
      unfolded.push_back(sprite({1.5f, 2}));
    }
    d->arrayOfFoldedTextures = folded;
    d->arrayofUnFoldedTexture = unfolded;
    d->currentIndexHolding = variant;
    return d;
  }
  // Kept so that tests can compare sprites by pointer; the sprites of one list share a size, so
  // size could not tell the variants apart.
  std::vector<std::shared_ptr<eng::Sprite>> folded, unfolded;
};

TEST_F(Clothes, ADressPutOnHandsBackTheOldOneFoldedWhichFallsToTheFloor) {
  auto* kid = character("Kid", {0, -2, 0});
  kid->isInCharacterBar = false;
  auto* red = dress(2, {5, -2, 0});
  frames();
  press({5, -2, 0});
  EXPECT_EQ(red->gameObject().getComponent<eng::SpriteRenderer>()->sprite, unfolded[2]) << "unfolded while held";
  moveTo({0, -1.5f, 0}, 6);
  release();
  seconds(0.1f);
  EXPECT_TRUE(kid->arrayOfDress[2]->activeSelf());
  EXPECT_FALSE(kid->arrayOfDress[0]->activeSelf());
  EXPECT_EQ(kid->currentDressNumber, 2);
  EXPECT_EQ(red->currentIndexHolding, 0);
  EXPECT_EQ(red->gameObject().getComponent<eng::SpriteRenderer>()->sprite, folded[0]);
  seconds(0.6f);
  EXPECT_NEAR(red->gameObject().position().y, -2, 1e-3f) << "the floor's height";
  eng::Bounds worn = kid->gameObject().getComponent<eng::BoxCollider>()->bounds();
  eng::Bounds off = red->gameObject().getComponent<eng::BoxCollider>()->bounds();
  EXPECT_GE(std::abs(off.center.x - worn.center.x), off.extents.x + worn.extents.x)
      << "beside the character, not hidden behind it";
  EXPECT_FALSE(vet::ItemMover::stop);
}

TEST_F(Clothes, ACharacterWhoWoreNothingOfTheSlotLeavesNothingBehind) {
  auto* kid = character("Kid", {0, -2, 0});
  kid->isInCharacterBar = false;
  kid->arrayOfDress[0]->setActive(false);
  // Number and active objects are set together, so that the character consistently wears nothing:
  // -1 is then what the dress gets back in the exchange.
  kid->currentDressNumber = -1;
  auto* red = dress(2, {0, -2, 0});
  frames();
  // The drop is called directly, without a pick-up that would have set the lock. Setting it by
  // hand lets the last check show that this way out releases it, although nothing is left to land.
  vet::ItemMover::stop = true;
  red->InteractedWith();
  EXPECT_TRUE(kid->arrayOfDress[2]->activeSelf());
  EXPECT_FALSE(red->gameObject().activeSelf()) << "no variant -1 to show";
  EXPECT_FALSE(vet::ItemMover::stop);
}

// Character and dress share one position, as in the test above, so isInCharacterBar alone prevents
// the exchange. The dress must keep its variant 2 and be treated like any other dropped object.
TEST_F(Clothes, AParkedCharacterIsNotDressed) {
  auto* kid = character("Kid", {0, -2, 0});
  kid->isInCharacterBar = true;
  auto* red = dress(2, {0, -2, 0});
  frames();
  red->InteractedWith();
  EXPECT_TRUE(kid->arrayOfDress[0]->activeSelf());
  EXPECT_EQ(red->currentIndexHolding, 2);
  EXPECT_FALSE(vet::ItemMover::stop) << "it landed on the floor instead";
}

}  // namespace
}  // namespace worldtest
