// The garden: a bed dug, sown, covered and watered until its flower has grown; the can filled at the tap.
#include "../world/WorldFixture.h"
#include "game/gadgets/CollisionForWater.h"
#include "game/gadgets/MudDigging.h"
#include "game/gadgets/SeedBag.h"
#include "game/gadgets/ShovalCollision.h"
#include "game/gadgets/WaterCan.h"
#include "game/gadgets/WaterCanFill.h"

namespace worldtest {
namespace {

class Garden : public WorldTest {
 protected:
  Garden() {
    GameObject* b = make("Bed", {0, -2, 0});
    b->setTag("MudArea");
    b->addComponent<eng::BoxCollider>()->size = {3, 1.5f};
    bed = b->addComponent<vet::MudDigging>();
    // The flower is the bed's first child, followed by Mound, Soil and Dirt. The indices such as
    // kSoil that shown() takes count on this order, so new children belong after these.
    bed->Flower = make("Flower", {}, b);
    bed->Flower->addComponent<eng::SpriteRenderer>();
    bed->Flower->setLocalScale({0.2f, 0.2f, 1});
    for (const char* part : {"Mound", "Soil", "Dirt"}) make(part, {}, b)->setActive(std::string(part) == "Soil");
    // Two pictures, so that the choice can be checked: the bag below is number 1, and sowing from
    // it must give FlowerImage[1].
    bed->FlowerImage = {sprite({1, 1}), sprite({1, 1})};
    auto areaOn = [&](const char* name, bool on) {
      vet::PlacingObjectData* a = area(name, {0, 0, 0}, {3, 1.5f}, {{0, 0, 0}});
      a->gameObject().setParent(b, false);
      auto* c = a->gameObject().getComponent<eng::Collider>();
      c->setEnabled(on);
      return eng::Handle<eng::Collider>(c);
    };
    // Just the first area is enabled. Each finished step has to open the area for the next one,
    // which keeps the work in order.
    bed->DigArea = areaOn("DigArea", true);
    bed->SeedArea = areaOn("SeedArea", false);
    bed->AfterDigArea = areaOn("AfterDigArea", false);
    shovel = item("Shovel", {6, 0, 0});
    make("ShovelDirt", {}, &shovel->gameObject())->addComponent<eng::SpriteRenderer>();
    shovel->gameObject().addComponent<vet::ShovalCollision>()->Shoval = shovel;
    bag = item("Bag", {8, 0, 0});
    make("Seeds", {}, &bag->gameObject())->addComponent<eng::ParticleSystem>();
    bag->gameObject().addComponent<vet::SeedBag>()->numberOfBag = 1;
    frames();
  }
  // The tool let go on a point of the area, as the drop resolution leaves it.
  void dropOn(vet::Interactable& tool, const eng::Handle<eng::Collider>& on) {
    // The parent is set before the event is raised, because the handlers run inside raise() and
    // need to find the tool already in its place. child(0) is the area's single point.
    tool.gameObject().setParent(on->gameObject().child(0), false);
    tool.OnTouchEnded.raise();
  }
  bool shown(int child) const { return bed->gameObject().child(static_cast<std::size_t>(child))->activeSelf(); }

  vet::MudDigging* bed = nullptr;
  vet::Interactable* shovel = nullptr;
  vet::Interactable* bag = nullptr;
};

TEST_F(Garden, AToolLetGoOffTheBedCanBeTakenAgainAndChangesNothing) {
  shovel->OnTouchEnded.raise();
  // The tool is locked at once on being let go and must come free by itself, though it hit no
  // area.
  EXPECT_FALSE(shovel->isAllowToDrag);
  seconds(0.6f);
  EXPECT_TRUE(shovel->isAllowToDrag);
  EXPECT_FALSE(bed->isDigged);
}

TEST_F(Garden, DigSowAndCoverInTurnThenOnlyAReadyBedGrowsItsFlower) {
  // Watering a bed that is not ready must leave the flower at its starting scale of 0.2.
  bed->isReady = false;
  bed->FlowerGrowing();
  EXPECT_FLOAT_EQ(bed->Flower->localScale().x, 0.2f);

  dropOn(*shovel, bed->DigArea);
  seconds(3.7f);
  EXPECT_TRUE(bed->isDigged);
  // The areas change over at the end of the digging: this one shuts and the seed area opens.
  EXPECT_FALSE(bed->DigArea->enabled());
  EXPECT_TRUE(bed->SeedArea->enabled());
  EXPECT_FALSE(shown(vet::MudDigging::kSoil));
  EXPECT_TRUE(shown(vet::MudDigging::kDirt));
  EXPECT_TRUE(shovel->isAllowToDrag);

  dropOn(*bag, bed->SeedArea);
  seconds(4.2f);
  EXPECT_TRUE(bed->isSeeded);
  EXPECT_EQ(bed->Flower->getComponent<eng::SpriteRenderer>()->sprite, bed->FlowerImage[1]);
  EXPECT_TRUE(bed->AfterDigArea->enabled());

  dropOn(*shovel, bed->AfterDigArea);
  seconds(3.2f);
  EXPECT_TRUE(bed->isReady);
  EXPECT_TRUE(shown(vet::MudDigging::kMound));
  EXPECT_FALSE(shown(vet::MudDigging::kDirt));
  // The cap makes a flower that does not grow fail the test instead of hanging it.
  for (int i = 0; i < 1000 && !bed->grown(); ++i) bed->FlowerGrowing();
  EXPECT_TRUE(bed->grown());
}

TEST_F(Garden, AShovelTakenAwayInTheMiddleOfDiggingStopsTheChainWhereItIs) {
  // The handler on an object of its own, so the chain outlives the shovel it moves.
  eng::destroy(shovel->gameObject().getComponent<vet::ShovalCollision>());
  make("ShovelHand")->addComponent<vet::ShovalCollision>()->Shoval = shovel;
  frames();
  dropOn(*shovel, bed->DigArea);
  seconds(1.2f);  // settled, two of the five steps played
  eng::destroy(&shovel->gameObject());
  seconds(3);
  // isDigged is set before the chain is through, while the areas change over at its end. A chain
  // cut short therefore leaves a bed marked as dug with its dig area still open.
  EXPECT_TRUE(bed->isDigged);
  EXPECT_TRUE(bed->DigArea->enabled());  // the chain's end never came
  EXPECT_FALSE(bed->SeedArea->enabled());
}

TEST_F(Garden, TheCanFillsOnlyUnderTheOpenTapAndWatersWhileOverTheBed) {
  GameObject* c = make("Can", {6, 3, 0});
  auto layer = [&](const char* name) {
    auto* r = make(name, {}, c)->addComponent<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    // A sliced sprite is drawn at its `size`, so with no height the layer starts out empty.
    r->size = {0.5f, 0};
    return r;
  };
  auto* can = c->addComponent<vet::WaterCan>();
  can->LowerLayer = layer("Lower");
  can->UpperLayer = layer("Upper");
  can->CanToRotate = c;
  GameObject* spout = make("Spout", {}, c);
  auto* box = spout->addComponent<eng::BoxCollider>();
  box->isTrigger = true;
  can->CFW = spout->addComponent<vet::CollisionForWater>();
  // The can and its spout's trigger point at each other, and both links have to be set by hand.
  can->CFW->WC = can;

  GameObject* t = make("Tap", {-6, 3, 0});
  auto* tap = t->addComponent<vet::WaterCanFill>();
  tap->WaterCan = can;
  tap->CheckChildOf = make("UnderTap", {-6, 1, 0});
  tap->TapToPress = make("Handle", {}, t);
  tap->TapToPress->addComponent<eng::BoxCollider>()->size = {1.5f, 1.5f};
  make("Stream", {}, tap->TapToPress.get());
  tap->GroundSplash = make("Puddle", {-6, 0, 0});
  tap->GroundSplash->setLocalScale({0, 0, 1});
  frames();

  // The can is still away from the tap, so this first opening wets the ground and leaves the can
  // empty.
  press({-6, 3, 0});
  release();
  EXPECT_TRUE(tap->isOn());
  seconds(1);
  EXPECT_GT(tap->GroundSplash->localScale().x, 0.05f);  // no can under the tap: a puddle
  EXPECT_EQ(can->water(), 0);
  // Being a child of CheckChildOf is what puts the can under the tap; its position is not set to
  // match.
  c->setParent(tap->CheckChildOf.get(), false);
  seconds(8);
  EXPECT_FALSE(can->IsFilling);
  // The can is full when both layers are, and the filling then ends by itself although the tap has
  // not been shut.
  EXPECT_NEAR(can->water(), vet::WaterCan::kLowerFull + vet::WaterCan::kUpperFull, 1e-4f);

  // Set directly, which skips the digging and sowing covered by the tests above.
  bed->isReady = true;
  c->setParent(nullptr);
  c->setPosition({0, -2, 0});  // over the bed
  seconds(1.5f);
  // IsEmpty goes up while the can pours over the bed and drops once it is moved away, so it tells
  // of pouring, not of a can run dry.
  EXPECT_TRUE(can->IsEmpty);
  EXPECT_GT(bed->Flower->localScale().x, 0.2f);
  GameObject* rake = make("Rake", {9, 0, 0});  // brushes past the spout: the watering goes on
  rake->addComponent<eng::BoxCollider>();
  rake->setPosition({0, -2, 0});
  frames(2);
  rake->setPosition({9, 0, 0});
  frames(2);
  EXPECT_TRUE(can->IsEmpty);
  c->setPosition({6, 3, 0});  // lifted off: the pour stops at once
  frames(2);
  EXPECT_FALSE(can->IsEmpty);
}

}  // namespace
}  // namespace worldtest
