// Characters, the character bar and clothes: parking and taking out, the gap opened along the bar, the way
// back to the bar, sitting with a pose that survives hiding, hands emptied on a chair, and dressing.
#include <cmath>

#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/world/CharacterBarController.h"
#include "game/world/CharacterManager.h"
#include "game/world/ClothAttacherObjects.h"

namespace worldtest {
namespace {

class Characters : public WorldTest {
 protected:
  Characters() {
    GameObject* movers = make("Movers");
    movers->setActive(false);
    mover = movers->addComponent<vet::ItemMover>();
    mover->isScalingEffectUse = false;
    movers->setActive(true);
    floor = ground("Floor", {0, -2, 0}, {30, 3});
  }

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
    GameObject* o = make("Bar");
    o->setActive(false);
    o->addComponent<eng::SpriteRenderer>()->sprite = sprite({12, 2});
    auto* b = o->addComponent<vet::CharacterBarController>();
    for (int k = 0; k < 5; ++k) {
      GameObject* point = make("Stand" + std::to_string(k), {-4.f + 2.f * k, -0.4f, 0}, o);
      b->arrayOfStandingPoints.emplace_back(point);
      if (k == freePoint) continue;
      auto* c = character("Guest" + std::to_string(k), {});
      c->gameObject().setParent(point, false);
      parkedOut.push_back(c);
    }
    b->MakeScalingUpFactor_CharacterScale = true;
    o->setActive(true);
    frames();
    return b;
  }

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

TEST_F(Characters, FreeStandingPointsAreFoundByDistanceAndNoneWhenTheBarIsFull) {
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(3, guests);
  GameObject* probe = make("Probe", {-3.4f, -7, 0});
  EXPECT_EQ(b->FindTheNearestChildPoint(*probe), 0);
  EXPECT_EQ(b->FindTheNearestChild_WithoutParent(*probe), 3) << "the only free point, however far";
  character("Extra", {})->gameObject().setParent(b->arrayOfStandingPoints[3].get());
  EXPECT_EQ(b->FindTheNearestChild_WithoutParent(*probe), -1);
  probe->setPosition({-3, -7, 0});
  EXPECT_EQ(b->FindTheNearestChildPoint(*probe), 0) << "ties go to the earlier point";
}

TEST_F(Characters, DraggingAlongTheBarOpensAGapAndTheDropParksThere) {
  std::vector<vet::CharacterManager*> guests;
  auto* b = bar(-1, guests);  // guests 0..4 on points 0..4
  openBar(*b);
  GameObject* third = &guests[3]->gameObject();
  press(third->position() + Vec3{0, 0.3f, 0});
  ASSERT_EQ(vet::ItemMover::selectedItem.get(), third);
  moveTo(b->arrayOfStandingPoints[1]->position() + Vec3{0, 0.3f, 0}, 8);
  seconds(0.3f);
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

TEST_F(Characters, ASeatedPoseSurvivesHidingAndAChairEmptiesTheHands) {
  auto* chair = area("Chair", {3, -1, 0}, {2, 2}, {{0, 0.2f, 0}});
  chair->ResetHandItemsOnPlace = true;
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

class Clothes : public Characters {
 protected:
  vet::ClothAttacherObjects* dress(int variant, Vec3 at) {
    auto* d = item<vet::ClothAttacherObjects>("Dress", at, {0}, {1, 1});
    d->gameObject().setTag("Dress");
    for (int k = 0; k < 3; ++k) {
      folded.push_back(sprite({1, 0.5f}));
      unfolded.push_back(sprite({1.5f, 2}));
    }
    d->arrayOfFoldedTextures = folded;
    d->arrayofUnFoldedTexture = unfolded;
    d->currentIndexHolding = variant;
    return d;
  }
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
  kid->currentDressNumber = -1;
  auto* red = dress(2, {0, -2, 0});
  frames();
  vet::ItemMover::stop = true;
  red->InteractedWith();
  EXPECT_TRUE(kid->arrayOfDress[2]->activeSelf());
  EXPECT_FALSE(red->gameObject().activeSelf()) << "no variant -1 to show";
  EXPECT_FALSE(vet::ItemMover::stop);
}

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
