// The selection screen's rules: which buttons open, which overlays tick or hide, which pictures are clean.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameManager.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/shell/SelectionScript.h"

namespace {

struct Screen {
  eng::Engine engine{[] {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;  // the activity catalogue
    return c;
  }()};
  vet::SelectionScript* script = nullptr;
  std::shared_ptr<eng::Sprite> lock = std::make_shared<eng::Sprite>();
  std::shared_ptr<eng::Sprite> tick = std::make_shared<eng::Sprite>();
  std::shared_ptr<eng::Sprite> dirty = std::make_shared<eng::Sprite>();
  std::shared_ptr<eng::Sprite> clean[3] = {std::make_shared<eng::Sprite>(), std::make_shared<eng::Sprite>(),
                                           std::make_shared<eng::Sprite>()};

  // Opens a selection screen with the given progress, as a scene load would.
  Screen(int level, int ticks) {
    vet::GameManager::Instance().SelectedLevel = level;
    vet::GameManager::Instance().addcount = ticks;
    // The requested name is ignored, so any scene built here is a selection screen, and script
    // then points into the newest one.
    engine.scenes().setBuilder([this](const std::string&) {
      auto scene = std::make_unique<eng::Scene>("SelectionScene");
      eng::GameObject* root = scene->createObject("Screen");
      script = root->addComponent<vet::SelectionScript>();
      script->Tick = tick;
      script->LionClean = clean[0];
      script->ElephantClean = clean[1];
      script->PonyClean = clean[2];
      for (int k = 0; k < 15; ++k) {
        eng::GameObject* card = scene->createObject("Card" + std::to_string(k), root);
        auto* picture = card->addComponent<eng::Image>();
        picture->sprite = dirty;
        auto* button = card->addComponent<eng::Button>();
        // Buttons start closed and pictures start dirty, so an open button or a clean picture must
        // be the script's work.
        button->interactable = false;
        eng::GameObject* overlay = scene->createObject("Overlay", card);
        auto* o = overlay->addComponent<eng::Image>();
        o->sprite = lock;
        script->AllBtn.emplace_back(button);
        script->AllBlacks.emplace_back(o);
      }
      // Overlays hang under their cards, so the root's children are the cards alone and children
      // 4, 9 and 14 are the last cards of the three groups of five.
      script->LionDressBtn = root->child(4);
      script->ElephantDressBtn = root->child(9);
      script->PonyDressBtn = root->child(14);
      return scene;
    });
    engine.scenes().loadNow("SelectionScene");
    engine.frame();
  }

  bool open(int k) const { return script->AllBtn[static_cast<std::size_t>(k)]->interactable; }
  eng::Image* overlay(int k) const { return script->AllBlacks[static_cast<std::size_t>(k)].get(); }
  bool ticked(int k) const { return overlay(k)->sprite == tick; }
  bool hidden(int k) const { return !overlay(k)->enabled(); }
  bool cleanPicture(int dressButton, int which) const {
    return script->AllBtn[static_cast<std::size_t>(dressButton)]->gameObject().getComponent<eng::Image>()->sprite ==
           clean[which];
  }
};

struct Case {
  int level, ticks;
  int lastOpen;       // buttons 0..lastOpen open, -1 for none
  int ticksShown;     // overlays 0..ticksShown-1 carry the tick
  int hiddenOverlay;  // -1 for none
  // The clean pictures follow the level, not the ticks: level 0 with 5 ticks leaves the lion
  // dirty, while level 4 cleans it and level 9 cleans the elephant too.
  bool lion, elephant, pony;
};

class SelectionRules : public ::testing::TestWithParam<Case> {};

TEST_P(SelectionRules, FollowTheProgress) {
  const Case& c = GetParam();
  Screen s(c.level, c.ticks);
  for (int k = 0; k < 15; ++k) {
    // For level 4 with 4 ticks, buttons 0 to 4 are open, overlays 0 to 3 show the tick and overlay
    // 4 is hidden. A lastOpen of -1 makes the comparison false for every k.
    EXPECT_EQ(s.open(k), k <= c.lastOpen) << "button " << k;
    EXPECT_EQ(s.ticked(k), k < c.ticksShown) << "tick " << k;
    EXPECT_EQ(s.hidden(k), k == c.hiddenOverlay) << "overlay " << k;
  }
  EXPECT_EQ(s.cleanPicture(4, 0), c.lion);
  EXPECT_EQ(s.cleanPicture(9, 1), c.elephant);
  EXPECT_EQ(s.cleanPicture(14, 2), c.pony);
}

// 15 ticks fill every overlay but 16 fill none: a count out of range is dropped, not cut down to
// 15.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectionRules,
    ::testing::Values(Case{0, 0, 0, 0, 0, false, false, false},     // fresh launch
                      Case{4, 4, 4, 4, 4, true, false, false},      // after activity 3
                      Case{9, 9, 9, 9, 9, true, true, false},       // after activity 8
                      Case{0, 5, 0, 5, 0, false, false, false},     // main menu reset the level, not the ticks
                      Case{14, 15, 14, 15, -1, true, true, true},   // everything finished
                      Case{15, 0, -1, 0, -1, false, false, false},  // out of range: nothing opens or hides
                      Case{-1, 16, -1, 0, -1, false, false, false}));

TEST(SelectionButtons, LionInfectionClosesLaterActivitiesAndStoresTheCode) {
  Screen s(9, 9);
  // The level falls from 9 to 0 at the press itself, with no frame run in between.
  s.script->LionInfectionFunction();
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, 0);
  EXPECT_EQ(vet::GameManager::Instance().CatergorySelection, 0);
}

TEST(SelectionButtons, OnlyTheFirstPressDuringTheWaitCounts) {
  Screen s(9, 9);
  s.script->ElephantBathFunction();
  EXPECT_EQ(vet::GameManager::Instance().CatergorySelection, 8);
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, 9);
  s.engine.frame();
  s.script->LionTreatmentFunction();  // a second card, pressed before the first one's scene loads
  // 40 frames are two thirds of a second at 60 a second, enough for the first press to set its
  // target.
  for (int i = 0; i < 40; ++i) s.engine.frame();
  EXPECT_EQ(vet::GameManager::Instance().CatergorySelection, 8);
  EXPECT_EQ(vet::LoadingMenuScene::sceneName, "ElephantWork");
}

// A card without a named operation passes its number; a number the catalogue has no row for chooses nothing.
TEST(SelectionButtons, ChooseTakesAnyActivityOfTheCatalogue) {
  Screen s(14, 14);
  vet::LoadingMenuScene::sceneName.clear();
  s.script->Choose(15);
  s.script->Choose(-1);
  for (int i = 0; i < 40; ++i) s.engine.frame();
  EXPECT_EQ(vet::LoadingMenuScene::sceneName, "") << "nothing chosen, nothing loaded";
  s.script->Choose(12);
  EXPECT_EQ(vet::GameManager::Instance().CatergorySelection, 12);
  for (int i = 0; i < 40; ++i) s.engine.frame();
  EXPECT_EQ(vet::LoadingMenuScene::sceneName, "HorsePonyWorkingScene");
}

}  // namespace

namespace {

// A tap on a locked card shakes it about its place and rattles; it chooses nothing, and the card comes to rest
// where it was however often it is tapped.
TEST(SelectionButtons, ALockedCardShakesAndComesBackToRest) {
  Screen s(0, 0);
  vet::GameManager::Instance().CatergorySelection = -1;
  eng::Button& locked = *s.script->AllBtn[3];
  ASSERT_FALSE(locked.interactable);
  locked.refused.raise();
  for (int i = 0; i < 3; ++i) s.engine.frame();
  EXPECT_GT(std::abs(locked.gameObject().localRotation()), 1.0f);
  for (int i = 0; i < 10; ++i) s.engine.frame();
  locked.refused.raise();  // again while it shakes
  for (int i = 0; i < 60; ++i) s.engine.frame();
  EXPECT_NEAR(locked.gameObject().localRotation(), 0, 1e-3f);
  EXPECT_EQ(vet::GameManager::Instance().CatergorySelection, -1) << "nothing chosen";
}

}  // namespace
