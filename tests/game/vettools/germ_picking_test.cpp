// The tweezers' picking point and the tray, with real contacts: one germ carried at a time, the drop into
// the tray re-arming the picking point at its place on the tweezers, and the tray's count.
#include <gtest/gtest.h>

#include "LionWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/CollisionForTray.h"
#include "game/vettools/GemsCollision.h"

namespace vettest {
namespace {

using vet::CollisionForTray;
using vet::GemsCollision;

constexpr Vec3 kPickerHome{-2.928f, 2.68f, 0};

class GermPicking : public LionWorld {
 protected:
  GermPicking() {
    tool = tweezers(kTweezersAway);
    picker = make("GemPickObj", kPickerHome, tool);
    picker->addComponent<GemsCollision>();
    picker->addComponent<eng::BoxCollider>();
    auto* body = picker->addComponent<eng::Rigidbody>();
    body->gravityScale = 0;
    body->freezePosition = true;
    lion->GermObj = picker;

    GameObject* trayObject = make("TrayCollision", kTray);
    trayObject->addComponent<eng::BoxCollider>()->size = {2.5f, 1};
    tray = trayObject->addComponent<CollisionForTray>();
    for (int i = 0; i < 7; ++i) lion->GemsPos.push_back(kTray + Vec3{-1.2f + 0.4f * static_cast<float>(i), -0.2f, 0});

    lion->Arrow4 = hint("Arrow4", false);
    lion->Mouse = hint("Mouse", true);
    frames();
  }
  // Germs that the tweezers can touch (the scene script gives them colliders when the tweezers arrive).
  std::vector<GameObject*> touchableGerms(int n, Vec3 first, Vec3 step) {
    auto out = germs(n, first, step);
    for (GameObject* g : out) g->addComponent<eng::BoxCollider>()->size = {0.6f, 0.6f};
    return out;
  }
  // Moves the tweezers so that the picking point's world position lands on `world`.
  void pickerTo(Vec3 world) {
    tool->setPosition(tool->position() + (world - picker->position()));
    frames(3);  // a physics step, then the frame after the contact
  }
  bool armed() const {
    return picker->getComponent<GemsCollision>() && picker->getComponent<eng::BoxCollider>() &&
           picker->getComponent<eng::Rigidbody>();
  }
  bool pending(const GameObject* germ) const {
    for (auto& h : lion->ToolPickerJunks)
      if (h.get() == germ) return true;
    return false;
  }

  static constexpr Vec3 kTweezersAway{6, -3, 0};
  static constexpr Vec3 kTray{-5, -4, 0};
  GameObject* tool = nullptr;
  GameObject* picker = nullptr;
  CollisionForTray* tray = nullptr;
};

TEST_F(GermPicking, CarriesOneGermAtATimeAndDisarmsUntilItIsDropped) {
  auto pile = touchableGerms(3, {0, 0, 0}, {0.3f, 0, 0});  // the first two both lie under the picking point
  pile[2]->setPosition({3, 0, 0});
  pickerTo({0.15f, 0, 0});
  ASSERT_EQ(picker->childCount(), 1u);
  GameObject* carried = picker->child(0);
  expectNear(carried->localPosition(), {0.04f, 0.04f, 0});
  EXPECT_FALSE(armed());
  EXPECT_TRUE(lion->Arrow4->activeSelf());
  EXPECT_EQ(currentClip(*tool), "TweeserPickAnim");
  EXPECT_FALSE(pending(pile[0]));
  EXPECT_FALSE(pending(pile[1]));
  EXPECT_TRUE(pending(pile[2]));

  // The other germ touched in the same step stays where it is and can still be touched later.
  GameObject* left = carried == pile[0] ? pile[1] : pile[0];
  EXPECT_EQ(left->parent(), nullptr);
  EXPECT_NE(left->getComponent<eng::BoxCollider>(), nullptr);

  pickerTo(pile[2]->position());
  EXPECT_EQ(picker->childCount(), 1u);
  EXPECT_TRUE(pending(pile[2]));
}

TEST_F(GermPicking, TheTrayTakesTheGermAndReArmsThePickingPointAtItsPlace) {
  auto pile = touchableGerms(2, {0, 0, 0}, {2, 0, 0});
  pickerTo(pile[0]->position());
  ASSERT_EQ(picker->childCount(), 1u);
  picker->setLocalPosition({-1, 1, 0});  // knocked out of place while carrying

  pickerTo(kTray);
  GameObject* dropped = pile[0];
  EXPECT_EQ(dropped->parent(), nullptr);
  EXPECT_EQ(dropped->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(picker->childCount(), 0u);
  ASSERT_TRUE(armed());
  expectNear(picker->localPosition(), kPickerHome);
  auto* body = picker->getComponent<eng::Rigidbody>();
  EXPECT_EQ(body->gravityScale, 0);
  EXPECT_TRUE(body->freezePosition);
  EXPECT_FALSE(lion->Arrow4->activeSelf());
  EXPECT_EQ(currentClip(*tool), "TweeserDropAnim");
  EXPECT_EQ(currentClip(*pile[1]), "FadeEffect");
  EXPECT_EQ(tray->count, 1);
  EXPECT_FALSE(lion->stop);

  seconds(0.6f);  // the hop into the tray
  bool inASlot = false;
  for (Vec3 slot : lion->GemsPos) inASlot = inASlot || Vec3::distance(dropped->position(), slot) < 1e-3f;
  EXPECT_TRUE(inASlot);

  pickerTo(pile[1]->position());  // armed again: takes the next germ
  EXPECT_EQ(picker->childCount(), 1u);
}

// A slow frame runs two physics steps: the germ dropped in the first must not be taken again in the second by
// the picking point that the drop has just re-armed over it.
TEST_F(GermPicking, AGermDroppedInASlowFrameStaysInTheTray) {
  auto pile = touchableGerms(1, {0, 0, 0}, {});
  pickerTo(pile[0]->position());
  ASSERT_EQ(picker->childCount(), 1u);
  const Vec3 overTrayEdge = kTray + Vec3{0, 0.7f, 0};
  for (Vec3& slot : lion->GemsPos) slot = overTrayEdge;  // the germ lands right under the picking point

  tool->setPosition(tool->position() + (overTrayEdge - picker->position()));
  engine.frame(0.04f);
  frames(2);
  EXPECT_EQ(pile[0]->parent(), nullptr);
  EXPECT_EQ(picker->childCount(), 0u);
  EXPECT_TRUE(armed());
  EXPECT_EQ(tray->count, 1);
}

// The tray counts germs dropped by direct contact reports.
class TrayCount : public GermPicking {
 protected:
  TrayCount() {
    drop = make("Dropped");
    drop->setTag("Germ");
    dropBox = drop->addComponent<eng::BoxCollider>();
    vet::AllToolDrag::AddTo(*tool);
    // The germs hop to places away from the drop zone, so that no later physics step reports them again.
    for (Vec3& slot : lion->GemsPos) slot = slot + Vec3{0, 10, 0};
    frames();
  }
  void report(eng::Collider* other) {
    tray->onCollisionBegin(eng::Contact{tray->gameObject().getComponent<eng::BoxCollider>(), other});
  }
  void dropGerm() {
    GameObject* g = make("Dropped");
    g->setTag("Germ");
    report(g->addComponent<eng::BoxCollider>());
  }
  GameObject* drop = nullptr;
  eng::BoxCollider* dropBox = nullptr;
};

TEST_F(TrayCount, TheSeventhGermSendsTheTweezersAndTheTrayAway) {
  for (int i = 0; i < 6; ++i) dropGerm();
  frames();
  EXPECT_EQ(tray->count, 6);
  EXPECT_NE(tool->getComponent<vet::AllToolDrag>(), nullptr);
  EXPECT_TRUE(lion->Mouse->activeSelf());

  dropGerm();
  frames();
  EXPECT_EQ(tray->count, 0);
  EXPECT_EQ(tool->getComponent<vet::AllToolDrag>(), nullptr);
  EXPECT_FALSE(lion->Mouse->activeSelf());
}

TEST_F(TrayCount, IgnoresWhatIsNoGermAndOtherActivities) {
  GameObject* spoon = make("Spoon");
  report(spoon->addComponent<eng::BoxCollider>());
  EXPECT_EQ(tray->count, 0);

  vet::GameManager::Instance().CatergorySelection = 3;
  report(dropBox);
  EXPECT_EQ(tray->count, 0);
  EXPECT_NE(drop->getComponent<eng::BoxCollider>(), nullptr);
  vet::GameManager::Instance().CatergorySelection = 0;

  tray->gameObject().setName("Tray");
  report(dropBox);
  EXPECT_EQ(tray->count, 0);
}

}  // namespace
}  // namespace vettest
