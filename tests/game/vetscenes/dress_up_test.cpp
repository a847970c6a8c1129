// The dress-ups on their real scenes: categories and the next button, items replacing each other, the
// progress each scene's next button writes and the way back to the selection screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/GameManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/vetscenes/dress/ElephantDessingScript.h"

namespace {

using vet::ElephantDessingScript;

// Loads one shipped scene by name and runs a single frame before looking up its dress-up script,
// so the tests meet a scene that has already started. The script pointer belongs to the loaded
// scene: it is of no use once another scene has taken its place, and it stays null if the scene
// has no such script.
struct DressScene {
  eng::Engine engine{[] {
    eng::EngineConfig c;
    c.contentDir = VETGAME_CONTENT_DIR;
    return c;
  }()};
  ElephantDessingScript* dress = nullptr;

  explicit DressScene(const std::string& name) {
    engine.scenes().loadNow(name);
    engine.frame();
    dress = engine.scenes().findComponent<ElephantDessingScript>(true);
  }
  // Counts a second as 60 frames and cuts off any fraction of a frame: 0.05 gives 3 frames, 0.4
  // gives 24.
  void frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame();
  }
  // The index goes to the list unchecked, so k must be 0 to 4; a negative one would turn into a
  // huge index.
  float buttonX(int k) const {
    return dress->AllDecorationBtn[static_cast<std::size_t>(k)]->getComponent<eng::RectTransform>()->anchoredPosition().x;
  }
  bool panelOpen(int k) const { return dress->AllObjectTypes[static_cast<std::size_t>(k)]->activeSelf(); }
  static bool worn(const vet::ObjectList& items, int k) { return items[static_cast<std::size_t>(k)]->activeSelf(); }
};

struct SceneCase {
  const char* scene;
  const char* nextOperation;
  // SelectedLevel and addcount as expected after the press, starting from 0. The pony scene ends
  // on level 14 with 15 ticks because the selection screen numbers its 15 cards 0 to 14 and opens
  // none of them for level 15.
  int level, ticks;
};

class EachDressUp : public ::testing::TestWithParam<SceneCase> {};

TEST_P(EachDressUp, OffersFiveCategoriesOfFourItemsAndItsNextButtonWritesItsProgress) {
  const SceneCase& c = GetParam();
  // The game manager is a single instance that outlives each test's engine, so progress left by an
  // earlier test has to be zeroed before the scene starts.
  vet::GameManager::Instance().SelectedLevel = 0;
  vet::GameManager::Instance().addcount = 0;
  DressScene s(c.scene);
  ASSERT_NE(s.dress, nullptr);
  ASSERT_EQ(s.dress->AllObjectTypes.size(), 5u);
  ASSERT_EQ(s.dress->AllDecorationBtn.size(), 5u);
  for (const vet::ObjectList* items : {&s.dress->AllCaps, &s.dress->AllDecoration, &s.dress->AllDresses,
                                       &s.dress->AllGlasses, &s.dress->AllShoes}) {
    ASSERT_GE(items->size(), 4u);
    for (const auto& item : *items) EXPECT_FALSE(item->activeSelf()) << item->name() << " is worn at the start";
  }
  ASSERT_TRUE(s.dress->nextBtn);
  EXPECT_FALSE(s.dress->nextBtn->activeSelf());
  auto* next = s.dress->nextBtn->getComponent<eng::Button>();
  ASSERT_NE(next, nullptr);
  // One script serves all three scenes, and only the operation bound in the scene's content
  // decides which progress is written, so the binding itself is checked.
  EXPECT_TRUE(next->bindsTo("ElephantDessingScript", c.nextOperation));

  // The button is still hidden here; calling click() directly runs its operation without playing
  // through to the celebration.
  next->click();
  next->click();  // a second press while leaving changes nothing
  // No frame has run since the clicks, so the progress must be written by the press itself and not
  // by the later scene change.
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, c.level);
  EXPECT_EQ(vet::GameManager::Instance().addcount, c.ticks);
  s.frames(0.4f);
  EXPECT_EQ(s.engine.scenes().active()->name(), c.scene);  // the return waits half a second
  // 24 frames and 12 more make 36, or 0.6 seconds, just past the wait. From here on the script
  // pointer is stale, so only the engine and static state are read.
  s.frames(0.2f);
  EXPECT_EQ(s.engine.scenes().active()->name(), "LoadingMenu");
  EXPECT_EQ(vet::LoadingMenuScene::sceneName, "SelectionScene");
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachDressUp,
                         ::testing::Values(SceneCase{"LionDressScene", "BackToScene", 5, 5},
                                           SceneCase{"ElePhantDressScene", "BackToScene1", 10, 10},
                                           SceneCase{"PonyDressingScene", "BackToScene2", 14, 15}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.scene); });

// Each dress-up's animal (a lion, an elephant, a pony: one cheer clip each) leaps during its celebration and
// stands exactly where it stood, at its own size, when the next button comes, even when the celebration
// begins while a chosen item's pop still swells the animal.
TEST_P(EachDressUp, TheAnimalCheersWithItsClipAndLandsWhereItStood) {
  DressScene s(GetParam().scene);
  ASSERT_NE(s.dress, nullptr);
  eng::GameObject* animal = s.engine.scenes().find("Animal");
  ASSERT_NE(animal, nullptr);
  // Copies taken before any press, as the resting values to compare with at the end.
  const eng::Vec3 at = animal->localPosition(), size = animal->localScale();
  // Four presses are one short of the five that start the celebration, which leaves room to start
  // an item's pop first.
  for (int press = 1; press <= 4; ++press) s.dress->AllTypeBtnClick(2);
  s.dress->AllGlassesTypeBtnClick(1);
  s.frames(0.05f);
  ASSERT_GT(animal->localScale().x, size.x) << "the pop is under way";
  // The fifth press lands three frames into the pop. A celebration that took the swollen scale for
  // the animal's own would fail the size check below.
  s.dress->AllTypeBtnClick(2);
  s.engine.frame();
  auto* player = animal->getComponent<eng::AnimationPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->clip->name, vet::ActivityEnd::kCheerClip);
  float highest = at.y;
  // The height is sampled every frame because the animal is back down by the end; the three extra
  // frames make up for the fraction cut off the celebration's length.
  for (int f = 0; f < static_cast<int>(vet::ActivityEnd::kCelebrationSeconds * 60) + 3; ++f) {
    s.engine.frame();
    highest = std::max(highest, animal->localPosition().y);
  }
  EXPECT_GT(highest, at.y + 0.3f) << "the animal did not leap";
  EXPECT_TRUE(s.dress->nextBtn->activeSelf());
  EXPECT_EQ(animal->localPosition(), at);
  EXPECT_EQ(animal->localScale(), size);
}

TEST(DressUp, FivePressesOfOneCategoryShowTheNextButtonAndOnlyTheFifthCelebrates) {
  DressScene s("LionDressScene");
  for (int press = 1; press <= 4; ++press) s.dress->AllTypeBtnClick(2);
  EXPECT_FALSE(s.dress->nextBtn->activeSelf());
  EXPECT_FALSE(s.dress->TaskComplete->isPlaying());
  s.dress->AllTypeBtnClick(2);
  EXPECT_TRUE(s.dress->TaskComplete->isPlaying());
  EXPECT_FALSE(s.dress->nextBtn->activeSelf()) << "the celebration plays first";
  s.frames(vet::ActivityEnd::kCelebrationSeconds + 0.05f);
  EXPECT_TRUE(s.dress->nextBtn->activeSelf());
  // Stopped by hand, so that if it plays after the sixth press, that press must have started it
  // again.
  s.dress->TaskComplete->stop();
  s.dress->AllTypeBtnClick(0);
  // Presses count whatever their category: five of category 2 and one of category 0.
  EXPECT_EQ(s.dress->Count, 6);
  EXPECT_FALSE(s.dress->TaskComplete->isPlaying());
  EXPECT_TRUE(s.dress->nextBtn->activeSelf());
}

TEST(DressUp, OneCategoryOpensAtATimeAndThePressedButtonStandsOut) {
  DressScene s("ElePhantDressScene");
  s.dress->AllTypeBtnClick(1);
  // Calling the operation directly bypasses the UI, so the selection a real press would leave is
  // set by hand.
  s.engine.ui().setSelected(s.dress->AllDecorationBtn[3].get());  // as a press on the glasses button does
  s.dress->AllTypeBtnClick(3);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s.panelOpen(k), k == 3) << "panel " << k;
    EXPECT_FLOAT_EQ(s.buttonX(k), k == 3 ? ElephantDessingScript::kButtonOutX : ElephantDessingScript::kButtonRestX)
        << "button " << k;
  }
  EXPECT_FALSE(s.dress->Hint->activeSelf());

  // With an item button selected (the first of its panel), the category's own button stands out.
  s.engine.ui().setSelected(s.dress->AllObjectTypes[3]->child(0));
  // The selection now sits inside panel 3 while category 2 is pressed, so the button that moves
  // out must follow the index passed in, not the selected object.
  s.dress->AllTypeBtnClick(2);
  for (int k = 0; k < 5; ++k)
    EXPECT_FLOAT_EQ(s.buttonX(k), k == 2 ? ElephantDessingScript::kButtonOutX : ElephantDessingScript::kButtonRestX)
        << "button " << k;
}

TEST(DressUp, ASecondItemReplacesTheFirstOfItsCategoryOnly) {
  DressScene s("PonyDressingScene");
  s.dress->AllCapsTypeBtnClick(1);
  s.dress->AllDressesTypeBtnClick(0);
  s.dress->AllDressesTypeBtnClick(3);
  EXPECT_TRUE(DressScene::worn(s.dress->AllCaps, 1));
  EXPECT_FALSE(DressScene::worn(s.dress->AllDresses, 0));
  EXPECT_TRUE(DressScene::worn(s.dress->AllDresses, 3));
  EXPECT_TRUE(s.dress->winParticle->isPlaying());
}

TEST(DressUp, QuickChoicesPopTheAnimalAndLeaveItItsOwnSize) {
  DressScene s("LionDressScene");
  // The items hang under the animal, so the parent of any cap is the object that pops.
  eng::GameObject* animal = s.dress->AllCaps[0]->parent();
  const float rest = animal->localScale().x;
  for (int i = 0; i < 4; ++i) {
    s.dress->AllGlassesTypeBtnClick(i);
    s.frames(0.05f);  // the next choice comes while the pop is on its way up
    EXPECT_GT(animal->localScale().x, rest);
  }
  // Four choices came 3 frames apart, each during the previous pop. Had each pop taken the current
  // scale as its resting size, the animal would end up larger than it began.
  s.frames(0.5f);
  EXPECT_NEAR(animal->localScale().x, rest, 1e-4f);
}

TEST(DressUp, AnIndexOutsideItsListIsLoggedAndChangesNothing) {
  DressScene s("LionDressScene");
  // A valid choice first, so there is a worn item that the refused index 4 could wrongly take off.
  s.dress->AllShoesTypeBtnClick(2);
  // Emptied so that the messages found below can only come from the three calls that follow.
  eng::Log::clear();
  // Both ends are tried: 4 is the first index past four shoes, -1 lies before the list, and 5 is
  // the first past five categories.
  s.dress->AllShoesTypeBtnClick(4);
  s.dress->AllGlassesTypeBtnClick(-1);
  s.dress->AllTypeBtnClick(5);
  EXPECT_TRUE(eng::Log::contains("dress-up: no shoes item 4"));
  EXPECT_TRUE(eng::Log::contains("dress-up: no glasses item -1"));
  EXPECT_TRUE(eng::Log::contains("dress-up: no category 5"));
  EXPECT_TRUE(DressScene::worn(s.dress->AllShoes, 2));
  // Neither the refused category nor the valid shoe choice counts towards the five presses.
  EXPECT_EQ(s.dress->Count, 0);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(s.panelOpen(k));
}

}  // namespace
