// The lion infection scene file against what its components key on: object names, tags, clips, colliders,
// the objects the scene script holds and where the tools wait before their steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/vetscenes/lion/GeneralLionWorkingScript.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/AniamtionHandler.h"
#include "game/vettools/CollisionForTray.h"
#include "game/vettools/GemsCollision.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"

namespace {

using eng::GameObject;

// Loads the infection scene afresh for every test and looks up its script. A constructor cannot
// use ASSERT, so each test first checks the pointer itself.
class LionScene : public testing::Test {
 protected:
  LionScene() : engine(config()) {
    // The game manager outlives each test, so the activity is set here, before the load, and not
    // left at what an earlier test chose.
    vet::GameManager::Instance().CatergorySelection = 0;
    engine.scenes().loadNow("LionWorkingScene");
    lion = engine.scenes().findComponent<vet::GeneralLionWorkingScript>(true);
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;
    return c;
  }
  // An object without an animation player gives an empty list, so hasClips fails for it without a
  // separate null check.
  static std::vector<std::string> clipNames(const GameObject& o) {
    std::vector<std::string> names;
    if (auto* player = o.getComponent<eng::AnimationPlayer>())
      for (auto& c : player->clips) names.push_back(c->name);
    return names;
  }
  // Extra clips and their order don't matter; only a wanted name that is absent fails.
  static bool hasClips(const GameObject& o, const std::vector<std::string>& wanted) {
    auto names = clipNames(o);
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const std::string& w) { return std::find(names.begin(), names.end(), w) != names.end(); });
  }

  eng::Engine engine;
  vet::GeneralLionWorkingScript* lion = nullptr;
};

TEST_F(LionScene, ToolsCarryTheNamesTagsAndClipsTheirReactionsKeyOn) {
  ASSERT_NE(lion, nullptr);
  EXPECT_EQ(lion->MagnifyGlass->name(), "MagnifyingGlassObj");
  EXPECT_NE(lion->MagnifyGlass->getComponent<eng::Animator>(), nullptr);
  EXPECT_EQ(lion->Tweeser->name(), "TweeserObj");
  EXPECT_TRUE(hasClips(*lion->Tweeser, {"TweeserAnim0", "TweeserIdelAnim", "TweeserPickAnim", "TweeserDropAnim"}));
  // The object's name is spelt differently from its tag on the next line. Both are compared
  // exactly, so correcting one in the scene file breaks this test.
  EXPECT_EQ(lion->Knife->name(), "Kinfe");
  EXPECT_TRUE(lion->Knife->compareTag("Knife"));
  EXPECT_TRUE(hasClips(*lion->Knife, {"KnifeAnim", "KnifeIdealAnim", "KnifeCut1Anim", "KnifeCut2Anim"}));
  EXPECT_NE(lion->Knife->getComponent<eng::BoxCollider>(), nullptr);
  GameObject& dropper = *lion->MedicToolDrag;
  EXPECT_EQ(dropper.name(), "MedicToolDrag");
  EXPECT_FALSE(dropper.activeSelf());
  EXPECT_TRUE(hasClips(dropper, {"KnifeAnim", "KnifeIdealAnim"}));
  // Unlike the tools in the loop below, the dropper already carries its drag component in the
  // file. It is kept back by being inactive, not by waiting off screen.
  EXPECT_NE(dropper.getComponent<vet::AllToolDrag>(), nullptr);
  EXPECT_NE(dropper.getComponent<vet::SawalloCollision>(), nullptr);
  EXPECT_NE(dropper.getComponent<eng::BoxCollider>(), nullptr);

  // Only the glass may be taken once it has come in; the others come with their steps.
  for (GameObject* tool : {lion->MagnifyGlass.get(), lion->Tweeser.get(), lion->Knife.get()}) {
    EXPECT_GE(tool->position().x, 15) << tool->name() << " waits off screen, to the right";
    EXPECT_EQ(tool->getComponent<vet::AllToolDrag>(), nullptr) << tool->name();
  }
}

// The magnifier compares the local positions of the glass and the tooth, so both must be in one frame.
TEST_F(LionScene, TheGlassAndTheBrokenToothShareOneFrame) {
  ASSERT_NE(lion, nullptr);
  // Maps a point from the frame an object's local position is measured in to world space. Without
  // a parent the local position is already the world position.
  auto inFrameOf = [](const GameObject& o, eng::Vec3 local) { return o.parent() ? o.parent()->transformPoint(local) : local; };
  // Three points that are not on one line fix a flat affine mapping completely. If both frames
  // agree on these, they agree on x and y for every point with z = 0, even when the two parents
  // are different objects.
  for (eng::Vec3 p : {eng::Vec3{0, 0, 0}, eng::Vec3{1, 2, 0}, eng::Vec3{-3, 0.5f, 0}}) {
    eng::Vec3 a = inFrameOf(*lion->MagnifyGlass, p), b = inFrameOf(*lion->BrokenTeath, p);
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
  }
}

TEST_F(LionScene, GermsPickingPointAndTray) {
  ASSERT_NE(lion, nullptr);
  EXPECT_EQ(lion->GermObj->name(), "GemPickObj");
  EXPECT_EQ(lion->GermObj->parent(), lion->Tweeser.get());
  EXPECT_NE(lion->GermObj->getComponent<vet::GemsCollision>(), nullptr);
  // The point is held relative to the tweezers and compared exactly, so moving it in the scene
  // file means changing it here too.
  EXPECT_EQ(lion->GermObj->localPosition(), (eng::Vec3{-2.928f, 2.68f, 0}));
  GameObject* dropZone = engine.scenes().find("TrayCollision");
  ASSERT_NE(dropZone, nullptr);
  EXPECT_NE(dropZone->getComponent<vet::CollisionForTray>(), nullptr);
  // The drop zone has to move with the tray, which the parent link ensures.
  EXPECT_EQ(dropZone->parent(), lion->GemsTray.get());
  EXPECT_GE(lion->GemsPos.size(), 7u);

  // Exactly the seven germs the tray counts: an eighth would still lie in the mouth when the re-armed
  // tweezers leave.
  ASSERT_EQ(lion->ToolPickerJunks.size(), 7u);
  EXPECT_EQ(lion->AllGerms.size(), 7u);
  for (auto& germ : lion->ToolPickerJunks) {
    EXPECT_TRUE(germ->compareTag("Germ"));
    EXPECT_TRUE(hasClips(*germ, {"FadeEffect", "FadeIdelAnim"}));
    EXPECT_EQ(germ->getComponent<eng::BoxCollider>(), nullptr) << "germs become touchable when the tweezers come";
  }
}

TEST_F(LionScene, SwellingsScarsAndTheirTaps) {
  ASSERT_NE(lion, nullptr);
  ASSERT_EQ(lion->GumSawallow.size(), 2u);
  EXPECT_EQ(lion->GumSawallow[0]->name(), "GumUpperSawallow1");
  EXPECT_EQ(lion->GumSawallow[1]->name(), "GumUpperSawallow2");
  // The same two swellings are held both in the list and in single fields. Pointers are compared,
  // so swapping the list's order fails even if the names still looked right.
  EXPECT_EQ(lion->GumSawallow[0].get(), lion->GumSawallowUpper.get());
  EXPECT_EQ(lion->GumSawallow[1].get(), lion->GumSawallowLower.get());
  EXPECT_TRUE(lion->GumSawallowUpper->getComponent<eng::BoxCollider>()->enabled());
  // Only the upper swelling can be touched at the start. With both boxes on, the lower one could
  // be reached out of turn.
  EXPECT_FALSE(lion->GumSawallowLower->getComponent<eng::BoxCollider>()->enabled());
  for (auto& swelling : lion->GumSawallow) {
    EXPECT_NE(swelling->getComponent<vet::SawalloCollision>(), nullptr);
    EXPECT_TRUE(hasClips(*swelling, {"FadeEffect", "FadeIdelAnim"}));
  }
  for (const char* tap : {"RainBowScar1", "RainBowScar2"}) {
    GameObject* scar = engine.scenes().find(tap);
    ASSERT_NE(scar, nullptr) << tap;
    EXPECT_NE(scar->getComponent<vet::RainBowDown>(), nullptr);
    // Asks about the whole chain of parents, so a scar that is itself active still passes as long
    // as something above it is hidden.
    EXPECT_FALSE(scar->activeInHierarchy()) << tap << " shows with its opened cut";
  }
  // The same double bookkeeping as for the swellings: the first entry must be One and the second
  // two.
  ASSERT_EQ(lion->BlueScare.size(), 2u);
  EXPECT_EQ(lion->BlueScare[0].get(), lion->One.get());
  EXPECT_EQ(lion->BlueScare[1].get(), lion->two.get());
  EXPECT_GE(lion->AllBlueLiq.size(), 7u);
}

TEST_F(LionScene, TheBottlePoursThroughItsAnimationAndTheNextButtonGoesBack) {
  ASSERT_NE(lion, nullptr);
  GameObject& bottle = *lion->LiquidBottle;
  auto* pour = bottle.getComponent<eng::Animator>();
  ASSERT_NE(pour, nullptr);
  EXPECT_FALSE(pour->enabled()) << "the bottle pours when tapped";
  ASSERT_FALSE(pour->clips.empty());
  const auto& events = pour->clips.front()->events;
  // One event with this name in the first clip is enough. The name must match to the letter,
  // including its odd spelling.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](auto& e) { return e.operation == "MedticToolWork"; }));
  EXPECT_NE(bottle.getComponent<vet::AniamtionHandler>(), nullptr);
  ASSERT_GT(bottle.childCount(), 0u);
  EXPECT_EQ(bottle.child(0)->name(), "MedicineBottle");
  // The work is split over two objects: the bottle has the animator and its handler, while the
  // first child has the tap component and the box that makes it touchable. The child is taken by
  // index, so its order under the bottle matters.
  EXPECT_NE(bottle.child(0)->getComponent<vet::RainBowDown>(), nullptr);
  EXPECT_NE(bottle.child(0)->getComponent<eng::BoxCollider>(), nullptr);

  ASSERT_TRUE(lion->NextBtn);
  EXPECT_FALSE(lion->NextBtn->activeSelf());
  auto* next = lion->NextBtn->getComponent<eng::Button>();
  ASSERT_NE(next, nullptr);
  // The binding is held as a component name and an operation name in text, so renaming either in
  // the code without the scene file is caught here.
  EXPECT_TRUE(next->bindsTo("GeneralLionWorkingScript", "BackToScene"));
}

}  // namespace
