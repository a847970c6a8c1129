// Where a dropped object lands: anywhere in an area without points, on the nearest free point, on the ground
// it overlaps or the ground below it, into an area below it, or back to its start; and when the world-busy
// lock is released on each of those ways.
#include "WorldFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace worldtest {
namespace {

// Most tests here build a small scene of areas, ground strips and items, let frames pass, then
// drop an object and check its parent, its position and the busy lock; the others query the
// free-point search or call ResetMe() directly. The lock is the static vet::ItemMover::stop.
// drop() raises it before InteractedWith() resolves the landing, so a lock found down afterwards
// was released by the resolution itself. Checks straight after drop() see the immediate outcome,
// while those after seconds() see where a move ends.
class DropResolution : public WorldTest {
 protected:
  // Drops `i` where it stands, as the item mover does once the finger has lifted.
  void drop(vet::Interactable& i) {
    vet::ItemMover::stop = true;  // set at pick-up
    // A held object hangs on nothing. If it were still the child of a point, the free-point search
    // would hand it that same point again.
    i.gameObject().setParent(nullptr);
    i.InteractedWith();
  }
  bool busy() const { return vet::ItemMover::stop; }
};

TEST_F(DropResolution, AnAreaWithoutPointsKeepsTheObjectWhereItWasDroppedAboveItsReference) {
  auto* basket = area("Basket", {0, 0, 0}, {3, 2});
  auto* reference = make("BasketFront", {}, &basket->gameObject())->addComponent<eng::SpriteRenderer>();
  reference->sortingOrder = 30;
  basket->objectForReference_SP = reference;
  auto* toy = item("Toy", {0.5f, 0.3f, 0}, {0, 2});
  accepts(*toy, {basket});
  frames();
  drop(*toy);
  EXPECT_EQ(toy->gameObject().parent(), &basket->gameObject());
  expectNear(toy->gameObject().position(), {0.5f, 0.3f, 0});
  EXPECT_TRUE(toy->ChildOfPAO);
  // The reference is at 30, so the toy's 0 and 2 become 31 and 33: both are above it and the gap
  // between them is kept.
  EXPECT_EQ(orders(*toy), std::make_pair(31, 33));
  EXPECT_FALSE(busy());
}

TEST_F(DropResolution, APointAreaSnapsToTheNearestFreePointAndReleasesTheLockWhenTheMoveEnds) {
  auto* shelf = area("Shelf", {0, 0, 0}, {6, 1}, {{-2, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  auto* taken = item("Taken", {}, {0});
  // With false the object keeps its local position, here zero, so it sits exactly on the point.
  taken->gameObject().setParent(shelf->arrayOfPoints[1].get(), false);
  // From x = 1.2 the points are 3.2, 0.2 and 1.8 away. The closest is taken, so the one at x = 3
  // wins.
  auto* toy = item("Toy", {1.2f, 0.2f, 0});
  accepts(*toy, {shelf});
  std::vector<GameObject*> placedOn;
  shelf->OnObjectPlaced.subscribe([&](GameObject* p) { placedOn.push_back(p); });
  frames();
  drop(*toy);
  EXPECT_EQ(toy->gameObject().parent(), shelf->arrayOfPoints[2].get()) << "point 1 is taken; point 2 is nearer than 0";
  EXPECT_TRUE(busy()) << "the snap animates";
  seconds(0.3f);
  expectNear(toy->gameObject().position(), {3, 0, 0});
  EXPECT_FALSE(busy());
  // One placement raises the event once, and the argument is the point that was filled, not the
  // area.
  ASSERT_EQ(placedOn.size(), 1u);
  EXPECT_EQ(placedOn[0], shelf->arrayOfPoints[2].get());
}

TEST_F(DropResolution, AnAreasLoopSoundLastsWhileItHoldsSomethingAndStopsWithTheLastOneTakenAway) {
  auto* bed = area("Bed", {0, 0, 0}, {4, 1}, {{-1, 0, 0}, {1, 0, 0}});
  bed->isLoopType = true;
  bed->arrayOfObjectPlacedSounds = {eng::AudioClip::silent(6)};
  auto* first = item("First", {-1, 0.2f, 0});
  auto* second = item("Second", {1, 0.2f, 0});
  accepts(*first, {bed});
  accepts(*second, {bed});
  frames();
  // ASSERT rather than EXPECT, because the lines below dereference the source.
  ASSERT_TRUE(bed->myAudioSource);
  drop(*first);
  drop(*second);
  seconds(0.5f);
  EXPECT_TRUE(bed->myAudioSource->isPlaying());
  // Taking an object away is only a change of parent. No method of the bed is called, so it has to
  // notice the emptied point by itself in the frames that follow.
  first->gameObject().setParent(nullptr);
  seconds(0.5f);
  EXPECT_TRUE(bed->myAudioSource->isPlaying()) << "one is still there";
  second->gameObject().setParent(nullptr);
  frames();
  EXPECT_FALSE(bed->myAudioSource->isPlaying());
  EXPECT_FALSE(bed->myAudioSource->clip);
  drop(*second);
  seconds(0.5f);
  EXPECT_TRUE(bed->myAudioSource->isPlaying()) << "back in the bed, the loop starts again";
}

TEST_F(DropResolution, FreePointSearchScoresDistanceTiesToTheEarlierPointAndKeepsTheOwnPoint) {
  auto* shelf = area("Shelf", {0, 0, 0}, {6, 1}, {{-1, 0, 0}, {1, 0, 0}});
  auto* toy = item("Toy", {0, 0, 0});
  accepts(*toy, {shelf});
  // Both points are 1 away from the toy at x = 0.
  EXPECT_EQ(toy->FindNearestAvailableChildPointInArea(0), 0) << "equal distances: the earlier point";
  // The point is now occupied, but by the toy itself, which the search does not count as taken:
  // the answer changes from 0 to 1.
  toy->gameObject().setParent(shelf->arrayOfPoints[1].get());
  EXPECT_EQ(toy->FindNearestAvailableChildPointInArea(0), 1) << "an object still on its point keeps it";
  item("Other", {}, {0})->gameObject().setParent(shelf->arrayOfPoints[0].get());
  toy->gameObject().setParent(nullptr);
  item("Third", {}, {0})->gameObject().setParent(shelf->arrayOfPoints[1].get());
  // With other objects on both points the result is -1, which must not be used as an index.
  EXPECT_EQ(toy->FindNearestAvailableChildPointInArea(0), -1);
}

// A full seat, bed or basket stands on the floor strip: a drop there must not stay in front of what it holds.
TEST_F(DropResolution, AFullAreaSendsTheObjectToTheNearestFreePlaceOrBackWhereItWasPickedUp) {
  struct Case {
    const char* what;
    float otherShelfX;  // where a second accepting shelf with a free point stands
    Vec3 lands;
  };
  // From the toy at x = 0.4 the other shelf's point is about 2.1 away in the first case and 8.6 in
  // the second. Only the first is within reach; the second falls back to previousPosition.
  for (const Case& c : {Case{"a free point near by takes it", 2.5f, {2.5f, 0, 0}},
                        Case{"none near enough: back where it came from", 9.f, {-3, -0.5f, 0}}}) {
    SCOPED_TRACE(c.what);
    auto* shelf = area("Shelf", {0, 0, 0}, {4, 1}, {{0, 0, 0}});
    item("Taken", {}, {0})->gameObject().setParent(shelf->arrayOfPoints[0].get(), false);
    auto* other = area("Other", {c.otherShelfX, 0, 0}, {1, 1}, {{0, 0, 0}});
    GameObject* floor = ground("Floor", {0, 0, 0}, {30, 2});
    auto* toy = item("Toy", {0.4f, 0.1f, 0});
    accepts(*toy, {shelf, other});
    frames();
    // Set by hand, since drop() skips the pick-up. The place is on the floor strip but well away
    // from the shelf, so a return cannot be mistaken for staying put.
    vet::ItemMover::previousPosition = {-3, -0.5f, 0};
    drop(*toy);
    seconds(0.3f);
    expectNear(toy->gameObject().position(), c.lands);
    EXPECT_NE(toy->gameObject().parent(), shelf->arrayOfPoints[0].get());
    EXPECT_FALSE(busy());
    // Both cases use the same scene, so the first must be gone before the second builds its
    // shelves in the same place. For the floor, the parent of what ground() returned is destroyed.
    for (GameObject* o : {&shelf->gameObject(), &other->gameObject(), floor->parent(), &toy->gameObject()}) eng::destroy(o);
    frames();
  }
}

TEST_F(DropResolution, AFallLandsBesideWhatLiesOnTheGroundAndInView) {
  ground("Floor", {0, -3, 0}, {30, 1});
  // Read from the camera, so that the second case stays at the edge of the view whatever its
  // width.
  float viewRight = eng::Camera::main()->halfWidth();
  struct Case {
    const char* what;
    float lyingX, dropX, landsX;
  };
  // Both drops are too close to the lying object and end 1.1 from it: 1 + 1.1 = 2.1, and viewRight
  // - 0.6 - 1.1 = viewRight - 1.7. On its right the second toy would end at viewRight + 0.5, out
  // of view.
  for (const Case& c : {Case{"to the nearer side", 1, 1.2f, 2.1f},
                        Case{"the side that stays in view", viewRight - 0.6f, viewRight - 0.7f, viewRight - 1.7f}}) {
    SCOPED_TRACE(c.what);
    auto* lying = item("Lying", {c.lyingX, -3, 0});
    auto* toy = item("Toy", {c.dropX, 2, 0});
    frames();
    drop(*toy);
    seconds(0.6f);
    expectNear(toy->gameObject().position(), {c.landsX, -3, 0});
    EXPECT_FALSE(busy());
    eng::destroy(&lying->gameObject());
    eng::destroy(&toy->gameObject());
    frames();
  }
}

TEST_F(DropResolution, AnAreaWinsOverAGroundStripWhateverTheirOrder) {
  // Made before the basket and wider than it, so the toy at 0.2 is over both and the strip is the
  // first candidate created.
  ground("Floor", {0, 0, 0}, {10, 2});
  auto* basket = area("Basket", {0, 0, 0}, {2, 2});
  auto* toy = item("Toy", {0.2f, 0.2f, 0});
  accepts(*toy, {basket});
  frames();
  drop(*toy);
  EXPECT_EQ(toy->gameObject().parent(), &basket->gameObject());
}

TEST_F(DropResolution, InMidAirItFallsToTheNearestGroundBelow) {
  // Either setting of the flag must give the same landing: x stays 1 and y goes from 2 down to the
  // strip's -3.
  for (bool checkDownwards : {true, false}) {
    SCOPED_TRACE(checkDownwards);
    GameObject* floor = ground("Floor" + std::to_string(checkDownwards), {0, -3, 0}, {10, 1});
    auto* toy = item("Toy", {1, 2, 0});
    toy->isCheckDownwards = checkDownwards;
    frames();
    drop(*toy);
    // A fall to the ground holds the lock until it ends, unlike a fall into an area.
    EXPECT_TRUE(busy());
    seconds(0.6f);
    expectNear(toy->gameObject().position(), {1, -3, 0});
    EXPECT_FALSE(busy());
    eng::destroy(floor->parent());
    eng::destroy(&toy->gameObject());
    frames();
  }
}

TEST_F(DropResolution, AnAreaBelowCatchesTheFallingObjectOnItsPointOrAtItsHeight) {
  auto* hook = area("Hook", {-3, -2, 0}, {2, 1}, {{0, 0.2f, 0}});
  auto* box = area("Box", {3, -2, 0}, {2, 1});
  auto* hung = item("Hung", {-3, 3, 0});
  auto* boxed = item("Boxed", {3.3f, 3, 0});
  accepts(*hung, {hook});
  accepts(*boxed, {box});
  frames();
  drop(*hung);
  drop(*boxed);
  EXPECT_FALSE(busy()) << "a fall into an area releases the lock at once";
  seconds(0.6f);
  EXPECT_EQ(hung->gameObject().parent(), hook->arrayOfPoints[0].get());
  // The point is 0.2 above the hook's centre, so the height is -2 + 0.2 = -1.8.
  expectNear(hung->gameObject().position(), {-3, -1.8f, 0});
  EXPECT_EQ(boxed->gameObject().parent(), &box->gameObject());
  // An area without points sets only the height: y becomes the box's -2 and x stays at 3.3, where
  // the object was dropped.
  expectNear(boxed->gameObject().position(), {3.3f, -2, 0});
  EXPECT_TRUE(boxed->ChildOfPAO);
}

TEST_F(DropResolution, WithNothingBelowItGoesBackToItsStart) {
  GameObject* holder = make("Holder", {2, 2, 0});
  auto* toy = item("Toy", {0.5f, 0, 0});
  toy->gameObject().setParent(holder, false);
  // The start is recorded by the end of these frames, with the holder as parent: 2 + 0.5 = 2.5
  // across and 2 up. The position and scale set below must not alter it.
  frames();
  toy->gameObject().setPosition({-6, -4, 0});
  toy->gameObject().setLocalScale({0.4f, 0.4f, 0.4f});
  drop(*toy);
  EXPECT_EQ(toy->gameObject().parent(), holder);
  expectNear(toy->gameObject().position(), {2.5f, 2, 0});
  expectNear(toy->gameObject().localScale(), {1, 1, 1});
  EXPECT_FALSE(busy());
}

TEST_F(DropResolution, AConsumingAreaTakesTheObjectAndItReappearsAtItsStart) {
  auto* bin = area("Bin", {4, 0, 0}, {2, 2}, {{0, 0, 0}});
  // The bin has a free point close to the drop, yet with this flag the toy is not kept there but
  // sent back to its start.
  bin->isTouchedObjectReset = true;
  auto* toy = item("Toy", {-4, 0, 0});
  accepts(*toy, {bin});
  frames();
  toy->gameObject().setPosition({4.2f, 0.2f, 0});
  drop(*toy);
  // The first look, at 0.15 s, falls within the shrinking. At 0.35 s in all the toy is home at
  // full size.
  seconds(0.15f);
  EXPECT_LT(toy->gameObject().localScale().x, 0.9f) << "it shrinks away";
  seconds(0.2f);
  expectNear(toy->gameObject().position(), {-4, 0, 0});
  expectNear(toy->gameObject().localScale(), {1, 1, 1});
  EXPECT_FALSE(busy());
}

TEST_F(DropResolution, AResetWhoseStartingPointIsTakenLandsFromThereInstead) {
  auto* shelf = area("Shelf", {0, 0, 0}, {6, 1}, {{-2, 0, 0}, {2, 0, 0}});
  auto* toy = item("Toy", {}, {0});
  toy->gameObject().setParent(shelf->arrayOfPoints[0].get(), false);
  // A drop into an area sets this flag. The toy is parented by hand here, so the flag is set by
  // hand to match.
  toy->ChildOfPAO = true;
  accepts(*toy, {shelf});
  frames();
  toy->gameObject().setParent(nullptr);
  // Arrives after the toy's start was recorded, so the reset finds its own point occupied and has
  // to look for a landing from there.
  item("Usurper", {}, {0})->gameObject().setParent(shelf->arrayOfPoints[0].get(), false);
  toy->ResetMe();
  seconds(0.3f);
  EXPECT_EQ(toy->gameObject().parent(), shelf->arrayOfPoints[1].get()) << "not stacked on the taken point";
  expectNear(toy->gameObject().position(), {2, 0, 0});
  EXPECT_FALSE(busy());
}

TEST_F(DropResolution, AResetThatCannotLandFromItsTakenPlaceStaysThereInsteadOfLooping) {
  // A plain object, neither area nor ground. Landing from here finds nothing, and the usual answer
  // to that, another reset, would lead back to the same taken place.
  GameObject* hook = make("Hook", {0, 0, 0});
  auto* toy = item("Toy", {}, {0});
  toy->gameObject().setParent(hook, false);
  toy->ChildOfPAO = true;
  frames();
  toy->gameObject().setParent(nullptr);
  toy->gameObject().setPosition({5, 5, 0});
  item("Usurper", {}, {0})->gameObject().setParent(hook, false);
  // ResetMe() is called without drop(), so the lock is raised here to show that the reset releases
  // it.
  vet::ItemMover::stop = true;
  toy->ResetMe();
  expectNear(toy->gameObject().position(), {0, 0, 0});
  EXPECT_EQ(toy->gameObject().parent(), nullptr);
  EXPECT_FALSE(busy());
}

TEST_F(DropResolution, AResetOnItsOwnStillFreeStartingPointStaysThere) {
  auto* shelf = area("Shelf", {0, 0, 0}, {6, 1}, {{-2, 0, 0}, {2, 0, 0}});
  auto* toy = item("Toy", {}, {0});
  toy->gameObject().setParent(shelf->arrayOfPoints[1].get(), false);
  toy->ChildOfPAO = true;
  accepts(*toy, {shelf});
  frames();
  // The toy is not detached first. If its own presence counted, the reset would move it to the
  // free point at x = -2.
  toy->ResetMe();
  EXPECT_EQ(toy->gameObject().parent(), shelf->arrayOfPoints[1].get()) << "its own presence does not take its place";
  EXPECT_TRUE(toy->ChildOfPAO);
}

TEST_F(DropResolution, FallingStraightDownWithNoGroundAnywhereGoesBackToTheStart) {
  auto* toy = item("Toy", {2, 1, 0});
  toy->isCheckDownwards = false;
  frames();
  // Moved only after the start was recorded, so an object that merely stayed where it was dropped
  // would fail the check.
  toy->gameObject().setPosition({-5, 3, 0});
  drop(*toy);
  expectNear(toy->gameObject().position(), {2, 1, 0});
  EXPECT_FALSE(busy());
}

TEST_F(DropResolution, AGeneratedCopyIsDestroyedOnResetAndStillReleasesTheLock) {
  auto* copy = item("Copy", {0, 0, 0});
  copy->deleteOnReset = true;
  frames();
  // Nothing lies below, so the drop ends in a reset, which destroys this object instead of taking
  // it home. The lock is static and outlives the copy, so it must be released on this path too.
  drop(*copy);
  EXPECT_FALSE(busy());
  frames();
  EXPECT_EQ(scene().find("Copy"), nullptr);
}

}  // namespace
}  // namespace worldtest
