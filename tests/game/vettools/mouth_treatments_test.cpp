// The lion's mouth steps: the knife's cuts, the taps that drain the cuts and pour the medicine, the dropper
// treating the scars and the end of the activity.
#include <gtest/gtest.h>

#include "LionWorld.h"
#include "engine/platform/BuiltInRatePrompt.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePrompt.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/PulseHint.h"
#include "game/shell/ActivityEnd.h"
#include "game/shell/RateRequest.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/AniamtionHandler.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"

namespace vettest {
namespace {

using vet::AllToolDrag;

eng::Contact contactWith(GameObject& self, GameObject& other) {
  return eng::Contact{self.getComponent<eng::BoxCollider>(), other.getComponent<eng::BoxCollider>()};
}

class Knife : public LionWorld {
 protected:
  Knife() {
    knife = make("Kinfe", {5, -2, 0});
    knife->setTag("Knife");
    clips(*knife, {"KnifeAnim", "KnifeIdealAnim", "KnifeCut1Anim", "KnifeCut2Anim"});
    auto* box = knife->addComponent<eng::BoxCollider>();
    box->size = {2.6f, 2.6f};
    box->offset = {-0.4f, 0.4f};
    lion->Knife = knife;
    upper = swelling("GumUpperSawallow1", true);
    lower = swelling("GumUpperSawallow2", false);
    lion->GumSawallowUpper = upper;
    lion->GumSawallowLower = lower;
    lion->GumSawallow = {upper, lower};
    lion->Arrow2 = hint("Arrow2", true);
    lion->Arrow3 = hint("Arrow3", false);
    lion->Hand1 = hint("Hand1", false);
    lion->Hand1->addComponent<eng::SpriteRenderer>();
    lion->Dots1 = hint("Dots1", false);
    lion->OpenCut1 = hint("OpenCut1", false);
    scar1 = make("RainBowScar1");
    scar1->addComponent<eng::BoxCollider>();
    scar1->addComponent<vet::RainBowDown>();
    AllToolDrag::AddTo(*knife);
    frames();
  }
  GameObject* swelling(const std::string& name, bool colliderOn) {
    GameObject* s = make(name);
    s->addComponent<eng::BoxCollider>()->setEnabled(colliderOn);
    s->addComponent<vet::SawalloCollision>();
    clips(*s, {"FadeEffect", "FadeIdelAnim"});
    return s;
  }
  void touch(GameObject& swell, GameObject& tool) {
    swell.getComponent<vet::SawalloCollision>()->onCollisionBegin(contactWith(swell, tool));
    frames();
  }
  void tap(GameObject& target) {
    target.getComponent<vet::RainBowDown>()->onPointerDown(eng::PointerEvent{});
    frames();
  }
  bool hasDrag(const GameObject& o) const { return o.getComponent<AllToolDrag>() != nullptr; }

  GameObject* knife = nullptr;
  GameObject* upper = nullptr;
  GameObject* lower = nullptr;
  GameObject* scar1 = nullptr;
};

TEST_F(Knife, CutsTheUpperSwellingOnlyWithTheKnife) {
  GameObject* spoon = make("Spoon");
  spoon->addComponent<eng::BoxCollider>();
  touch(*upper, *spoon);
  EXPECT_EQ(lion->GumSawallow.size(), 2u);
  EXPECT_TRUE(hasDrag(*knife));

  touch(*upper, *knife);
  ASSERT_EQ(lion->GumSawallow.size(), 1u);
  EXPECT_EQ(lion->GumSawallow.front().get(), lower);
  EXPECT_FALSE(hasDrag(*knife));
  EXPECT_EQ(knife->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_FALSE(lion->Arrow2->activeSelf());
  EXPECT_TRUE(lion->Dots1->activeSelf());
  frames();
  EXPECT_EQ(currentClip(*knife), "KnifeCut1Anim");
}

// The first drain hands the knife back with the box it had, so that it can be taken again and reach the
// second swelling.
TEST_F(Knife, TheFirstDrainGivesTheKnifeBackItsDragAndItsCollider) {
  touch(*upper, *knife);
  seconds(0.7f);
  lion->Hand1->setActive(true);
  tap(*scar1);
  seconds(3);
  ASSERT_TRUE(hasDrag(*knife));
  auto* box = knife->getComponent<eng::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, (eng::Vec2{2.6f, 2.6f}));
  EXPECT_EQ(box->offset, (eng::Vec2{-0.4f, 0.4f}));
  EXPECT_TRUE(lower->getComponent<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(lion->Arrow3->activeSelf());
  EXPECT_EQ(currentClip(*knife), "KnifeAnim");
  expectNear(knife->localScale(), {0.5f, 0.5f, 0.5f});  // uniform on three axes
  EXPECT_FALSE(lion->Hand1->activeSelf());
  EXPECT_FALSE(lion->Hand1->getComponent<eng::SpriteRenderer>()->enabled());

  touch(*lower, *knife);
  EXPECT_TRUE(lion->GumSawallow.empty());
  EXPECT_FALSE(hasDrag(*knife));
}

// A tap target answers once its pointing hand is shown, so the hand never comes up after its target is done;
// then it answers one tap only.
TEST_F(Knife, ARainbowScarWaitsForItsHandAndAnswersOneTap) {
  tap(*scar1);
  EXPECT_NE(scar1->getComponent<eng::BoxCollider>(), nullptr);
  expectNear(upper->localScale(), {1, 1, 1});

  vet::GameManager::Instance().ForUI = true;
  lion->Hand1->setActive(true);
  tap(*scar1);
  EXPECT_NE(scar1->getComponent<eng::BoxCollider>(), nullptr);
  vet::GameManager::Instance().ForUI = false;

  tap(*scar1);
  EXPECT_EQ(scar1->getComponent<eng::BoxCollider>(), nullptr);
  seconds(1.1f);
  expectNear(upper->localScale(), {0, 0, 0});
}

// Through the real input path: the tap takes the target's collider, so a second tap no longer reaches it
// even where its hand would let it.
TEST_F(Knife, ASecondTapOnATappedScarDoesNotReachIt) {
  scar1->setPosition({-3, 2, 0});
  scar1->addComponent<eng::SpriteRenderer>();
  lion->Hand1->setActive(true);
  press({-3, 2, 0});
  release();
  ASSERT_FALSE(lion->Hand1->activeSelf());
  lion->Hand1->setActive(true);
  press({-3, 2, 0});
  release();
  EXPECT_TRUE(lion->Hand1->activeSelf());
}

class Dropper : public LionWorld {
 protected:
  Dropper() {
    for (int k = 0; k < 7; ++k) lion->AllBlueLiq.push_back(std::make_shared<eng::Sprite>());
    dropper = make("MedicToolDrag", {7, -1, 0});
    clips(*dropper, {"KnifeAnim", "KnifeIdealAnim"});
    dropper->addComponent<eng::BoxCollider>();
    dropper->addComponent<vet::SawalloCollision>();
    dropper->addComponent<AllToolDrag>();
    dropper->setActive(false);
    lion->MedicToolDrag = dropper;
    one = scar("One");
    two = scar("two");
    lion->One = one;
    lion->two = two;
    lion->BlueScare = {one, two};
    lion->LiquidBottle = make("LiquidBottle", {5, -1, 0});
    lion->AnimalTeathPopUp = hint("AnimalTeathPopUp", true);
    lion->broken = hint("SadLook", true);
    lion->NormalMouth = hint("HappyLook", false);
    lion->NextBtn = hint("NextBtn", false);
    lion->Mouse = hint("Mouse", true);
    GameObject* patch = make("Patch");
    patch->addComponent<eng::SpriteRenderer>()->color.a = 0;
    lion->Patches = {patch};
    bottle = make("LiquidBottle");
    handler = bottle->addComponent<vet::AniamtionHandler>();
    engine.platform().setRatePrompt(std::make_unique<eng::BuiltInRatePrompt>());  // nothing remembered
    frames();
  }
  GameObject* scar(const std::string& name) {
    GameObject* s = make(name);
    s->addComponent<eng::SpriteRenderer>();
    clips(*s, {"FadeEffect", "FadeIdelAnim"});
    return s;
  }
  void touch(GameObject& other) {
    dropper->getComponent<vet::SawalloCollision>()->onCollisionBegin(contactWith(*dropper, other));
    frames();
  }
  int ratings() { return engine.platform().ratePrompt().eventCount(vet::RateRequest::kEvent); }

  GameObject* dropper = nullptr;
  GameObject* one = nullptr;
  GameObject* two = nullptr;
  GameObject* bottle = nullptr;
  vet::AniamtionHandler* handler = nullptr;
};

TEST_F(Dropper, ThePouringShowsTheDropperAndMakesTheScarsTouchable) {
  EXPECT_EQ(one->getComponent<eng::BoxCollider>(), nullptr);
  one->setLocalScale({0.5f, 0.3f, 1});  // a flat scar picture
  handler->MedticToolWork();
  frames();
  EXPECT_TRUE(dropper->activeSelf());
  EXPECT_EQ(currentClip(*dropper), "KnifeAnim");
  for (GameObject* scar : {one, two}) {
    auto* box = scar->getComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // A target the dropper reaches easily: about 1 cm across each way on a phone, at any scale.
    EXPECT_GE(box->bounds().size().x, vet::ObjectSteps::kMinTarget - 1e-4f);
    EXPECT_GE(box->bounds().size().y, vet::ObjectSteps::kMinTarget - 1e-4f);
  }
}

TEST_F(Dropper, TreatsEachScarAndTheLastOneEndsTheActivityOnce) {
  vet::GameManager::Instance().SelectedLevel = 6;  // later activities were done before: overwritten
  vet::GameManager::Instance().addcount = 6;
  handler->MedticToolWork();
  frames();

  touch(*one);
  EXPECT_EQ(one->getComponent<eng::SpriteRenderer>()->sprite, lion->AllBlueLiq[static_cast<std::size_t>(lion->Ran)]);
  EXPECT_EQ(one->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(currentClip(*one), "FadeIdelAnim");
  EXPECT_EQ(lion->BlueScare.size(), 1u);
  EXPECT_NE(dropper->getComponent<AllToolDrag>(), nullptr);

  touch(*two);
  EXPECT_TRUE(lion->BlueScare.empty());
  EXPECT_EQ(dropper->getComponent<AllToolDrag>(), nullptr);
  EXPECT_FALSE(lion->Mouse->activeSelf());
  GameObject* stray = make("Stray");
  stray->addComponent<eng::BoxCollider>();
  touch(*stray);  // a stray contact after the last scar does not end the activity again

  seconds(2.5f);
  EXPECT_FALSE(lion->AnimalTeathPopUp->activeSelf());
  EXPECT_TRUE(lion->NormalMouth->activeSelf());
  EXPECT_FALSE(lion->broken->activeSelf());
  EXPECT_EQ(vet::GameManager::Instance().addcount, 1);
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, 1);
  // The celebration plays first: confetti, no next button and no rate prompt over it yet.
  EXPECT_NE(engine.scenes().find("Confetti"), nullptr);
  EXPECT_FALSE(lion->NextBtn->activeSelf());
  EXPECT_FALSE(engine.platform().ratePrompt().isShowing());
  EXPECT_EQ(ratings(), 0);
  seconds(vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_TRUE(lion->NextBtn->activeSelf());
  EXPECT_NE(lion->NextBtn->getComponent<vet::PulseHint>(), nullptr);
  EXPECT_TRUE(engine.platform().ratePrompt().isShowing());
  EXPECT_EQ(ratings(), 1);
  EXPECT_NEAR(lion->Patches[0]->getComponent<eng::SpriteRenderer>()->color.a, 0, 1e-3f);
}

// Once the bottle has poured, the scene shows no hint of its own: the idle hint points the dropper at the
// next scar, and after the last scar there is nothing left to hint.
TEST_F(Dropper, AQuietChildIsShownTheDropperGoingToTheNextScar) {
  GameObject* idle = make("IdleHint");
  auto* hint = idle->addComponent<vet::IdleHint>();
  hint->Hand = make("IdleHand", {}, idle);
  frames();
  handler->MedticToolWork();
  seconds(6.1f);
  ASSERT_TRUE(hint->showing());
  EXPECT_GT(dropper->localScale().x, 1.01f);
  seconds(vet::IdleHint::kGlideSeconds);
  expectNear(hint->Hand->position() + hint->HandTip, one->position(), 0.05f);

  touch(*one);
  EXPECT_FALSE(hint->showing());
  seconds(6.1f);
  ASSERT_TRUE(hint->showing());
  seconds(vet::IdleHint::kGlideSeconds);
  expectNear(hint->Hand->position() + hint->HandTip, two->position(), 0.05f);

  touch(*two);
  seconds(8);
  EXPECT_FALSE(hint->showing());
}

// The bottle leaving is one link of the ending's chain; a scene without a bottle still ends.
TEST_F(Dropper, TheActivityEndsInASceneWithoutABottle) {
  lion->LiquidBottle = {};
  handler->MedticToolWork();
  frames();
  touch(*one);
  touch(*two);
  seconds(2.5f + vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_TRUE(lion->NextBtn->activeSelf());
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, 1);
  EXPECT_NEAR(lion->Patches[0]->getComponent<eng::SpriteRenderer>()->color.a, 0, 1e-3f);
}

}  // namespace
}  // namespace vettest
