// The depth order of free world objects: the highest on the screen is drawn furthest back, multi-sprite
// objects never interleave, placed objects keep their orders, and objects straight above join the sort.
#include "WorldFixture.h"

namespace worldtest {
namespace {

// Expected values follow one scheme: orders() gives the lowest and highest sorting order of an
// object, and the world sort hands out orders from 10 upward. An object moves as a block, so the
// gaps between its parts stay the same.
class DepthOrder : public WorldTest {};

// The objects are 1.2 high and 1 apart, so neighbours overlap but Top and Bottom do not touch;
// sorting from Bottom still reaches Top. Each uses three orders, and the next starts one above the
// previous highest: 10 to 12, 13 to 15, 16 to 18.
TEST_F(DepthOrder, TouchingObjectsAreLayeredFromTheTopDownWithoutInterleaving) {
  auto* top = item("Top", {0, 2, 0}, {0, 1, 2}, {1, 1.2f});
  auto* middle = item("Middle", {0, 1, 0}, {0, 1, 2}, {1, 1.2f});
  auto* bottom = item("Bottom", {0, 0, 0}, {2, 0, 1}, {1, 1.2f});
  frames(3);
  bottom->ChangeMySortingOrderAccordingToWorld();
  EXPECT_EQ(orders(*top), std::make_pair(10, 12));
  EXPECT_EQ(orders(*middle), std::make_pair(13, 15));
  EXPECT_EQ(orders(*bottom), std::make_pair(16, 18));
  // Bottom's root part has order 2 within its object, so it becomes 16 + 2 = 18.
  EXPECT_EQ(bottom->gameObject().getComponent<eng::SpriteRenderer>()->sortingOrder, 18) << "parts keep their offsets";
  EXPECT_EQ(top->gameObject().getComponent<eng::SpriteRenderer>()->sortingLayerName, "Default");
}

// Placed touches Me and lies higher, so if it were counted it would take 11 and push Me to 12.
// Above shares Me's x and joins from 4 units up, while Aside at x = 5 is neither touching nor
// straight above and keeps 7.
TEST_F(DepthOrder, PlacedTouchersStayAndObjectsStraightAboveJoinEvenWithoutTouching) {
  auto* me = item("Me", {0, 0, 0}, {0});
  auto* placed = item("Placed", {0.8f, 0.5f, 0}, {3});
  placed->ChildOfPAO = true;
  auto* above = item("Above", {0, 4, 0}, {0});
  auto* aside = item("Aside", {5, 4, 0}, {7});
  frames(3);
  me->ChangeMySortingOrderAccordingToWorld();
  EXPECT_EQ(orders(*placed), std::make_pair(3, 3));
  EXPECT_EQ(orders(*above), std::make_pair(10, 10));
  EXPECT_EQ(orders(*me), std::make_pair(11, 11)) << "the placed toucher does not advance the order";
  EXPECT_EQ(orders(*aside), std::make_pair(7, 7));
}

// With equal heights the sort still has to give each object its own order, 10 and 11, so that two
// overlapping sprites never share one.
TEST_F(DepthOrder, OnEqualHeightsTheEarlierMemberGoesFurtherBack) {
  auto* first = item("First", {0, 0, 0}, {0});
  auto* second = item("Second", {0.9f, 0, 0}, {0});
  frames(3);
  first->ChangeMySortingOrderAccordingToWorld();
  EXPECT_EQ(orders(*first), std::make_pair(10, 10));
  EXPECT_EQ(orders(*second), std::make_pair(11, 11));
}

TEST_F(DepthOrder, PlacingOrderLeavesTheHeldObjectAlone) {
  auto* held = item("Held", {0, 0, 0}, {4, 6});
  frames();
  // Held is whatever selectedItem points at, so no finger is needed. With it set the call changes
  // nothing; once it is cleared, the same call moves 4 and 6 to 50 and 52.
  vet::ItemMover::selectedItem = &held->gameObject();
  held->ChangeMySortingOrderAccordingToPlace(50, "Default");
  EXPECT_EQ(orders(*held), std::make_pair(4, 6));
  vet::ItemMover::selectedItem.reset();
  held->ChangeMySortingOrderAccordingToPlace(50, "Default");
  EXPECT_EQ(orders(*held), std::make_pair(50, 52));
}

// Two questions about the same tray. For tapping, only its own visible parts count: 2 and 3, not
// the transparent 9 nor the cup's 20. GetHighestSortingOrder includes the cup, so the two must not
// be swapped for each other.
TEST_F(DepthOrder, TappingOrderIgnoresInvisiblePartsAndObjectsRestingOnIt) {
  auto* tray = item("Tray", {0, 0, 0}, {2, 3, 9});
  // The parts are collected before the cup is attached, so index 2 is surely one of the tray's
  // own.
  auto parts = tray->gameObject().getComponentsInChildren<eng::SpriteRenderer>(true);
  parts[2]->color.a = 0;  // the order-9 part is invisible
  auto* cup = item("Cup", {}, {20});
  cup->gameObject().setParent(&tray->gameObject());
  EXPECT_EQ(tray->GetHighestSortingOrderTapping(), 3);
  EXPECT_EQ(tray->GetHighestSortingOrder(), 20);
}

}  // namespace
}  // namespace worldtest
