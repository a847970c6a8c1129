// The elephant's hub on its own scene: the activity code picks what comes in (and nothing for a code the
// scene does not host), the trimming count starts afresh with every visit, and the medicine and spray
// thresholds are tested before each change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/GameManager.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/vetscenes/elephant/ElephantBath.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/NoseDown.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/TrimCollision.h"
#include "game/vettools/ObjectSteps.h"

namespace {

using eng::GameObject;
using vet::GeneralElephantWork;

class ElephantScene : public testing::Test {
 protected:
  ElephantScene() : engine(config()) {}

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;
    return c;
  }
  // Opens the scene with an activity code, as the selection screen would, and lets the entries finish.
  void open(int code) {
    vet::GameManager& game = vet::GameManager::Instance();
    game.CatergorySelection = code;
    game.addcount = 3;
    game.SelectedLevel = 3;
    game.ForUI = false;
    engine.scenes().loadNow("ElephantWork");
    hub = engine.scenes().findComponent<GeneralElephantWork>(true);
    ASSERT_NE(hub, nullptr);
    seconds(0.7f);
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine.frame();
  }
  GameObject& find(const std::string& name) {
    GameObject* o = engine.scenes().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  static bool arrived(const eng::Handle<GameObject>& tool) {
    return tool && eng::Vec3::distance(tool->localPosition(), GeneralElephantWork::kToolIn) < 1e-3f;
  }
  static bool draggable(const eng::Handle<GameObject>& tool) { return vet::AllToolDrag::InStep(tool.get()); }
  static bool shown(const eng::Handle<GameObject>& o) { return o && o->activeInHierarchy(); }
  static float scaleOf(const eng::Handle<GameObject>& o) { return o ? o->localScale().x : -1; }

  eng::Engine engine;
  GeneralElephantWork* hub = nullptr;
};

TEST_F(ElephantScene, TheActivityCodePicksWhatComesIn) {
  struct Case {
    int code;
    bool glass, antPicture, painButton, sponge;
  };
  for (const Case c : {Case{5, true, false, false, false}, Case{6, false, true, false, false},
                       Case{7, false, false, true, false}, Case{8, false, false, false, true},
                       Case{4, false, false, false, false}, Case{9, false, false, false, false},
                       Case{-1, false, false, false, false}}) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    open(c.code);
    EXPECT_EQ(arrived(hub->MAgnify) && draggable(hub->MAgnify), c.glass);
    EXPECT_EQ(shown(hub->Pop), c.glass);
    EXPECT_EQ(scaleOf(hub->AntObj) == 1 && shown(hub->Hand5), c.antPicture);
    EXPECT_EQ(scaleOf(hub->GreenRedBtn) == 1 && shown(hub->Hand3), c.painButton);
    EXPECT_EQ(arrived(hub->Sponge) && draggable(hub->Sponge), c.sponge);
    EXPECT_EQ(shown(hub->AllMudObj), c.sponge);
    EXPECT_EQ(shown(hub->MOuse), c.sponge);
  }
}

TEST_F(ElephantScene, TheNextButtonWritesTheProgressOfItsOwnActivitiesOnly) {
  for (int code : {5, 6, 7, 8, 9, 14, 20}) {
    SCOPED_TRACE("code " + std::to_string(code));
    open(code);
    vet::LoadingMenuScene::sceneName.clear();
    hub->BackToScene();
    const int expected = code >= 5 && code <= 8 ? code + 1 : 3;
    EXPECT_EQ(vet::GameManager::Instance().addcount, expected);
    EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, expected);
    seconds(0.6f);  // and it still leaves
    EXPECT_EQ(vet::LoadingMenuScene::sceneName, "SelectionScene");
  }
}

TEST_F(ElephantScene, EveryVisitNeedsExactlyTwoTrimmedTuftsAndBothBubbles) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    GeneralElephantWork::TrimCount = 1;  // what a visit left behind
    open(5);
    EXPECT_EQ(GeneralElephantWork::TrimCount, 0);
    // One bubble is not enough; the trimmer comes with the second, once.
    hub->count = 1;
    hub->TrimmerComes();
    seconds(0.6f);
    EXPECT_FALSE(draggable(hub->Trimmer));
    hub->count = 2;
    hub->TrimmerComes();
    seconds(0.6f);
    ASSERT_TRUE(draggable(hub->Trimmer));
    EXPECT_EQ(hub->count, 3);
    hub->TrimmerComes();  // a third bubble callback brings nothing again
    EXPECT_EQ(hub->count, 3);

    auto* trim = hub->Trimmer->getComponent<vet::TrimCollision>();
    ASSERT_NE(trim, nullptr);
    vet::ContactRows<vet::TrimCollision>::Run(*trim, &find("Tuft1"), vet::ContactPhase::Done);
    EXPECT_EQ(GeneralElephantWork::TrimCount, 1);
    EXPECT_TRUE(draggable(hub->Trimmer));
    vet::ContactRows<vet::TrimCollision>::Run(*trim, &find("Tuft2"), vet::ContactPhase::Done);
    EXPECT_EQ(GeneralElephantWork::TrimCount, 2);
    EXPECT_FALSE(draggable(hub->Trimmer));  // it hands over to the tweezers
    seconds(1.2f);
    EXPECT_TRUE(draggable(hub->TweeserObj));
  }
}

// Once a bubble is popped, the idle hint waits for the other one: that one pulses after the quiet seconds.
TEST_F(ElephantScene, AfterTheFirstBubbleTheIdleHintPulsesTheOther) {
  open(5);
  hub->PopUpWork();
  for (int i = 0; i < 5 * 60 && !shown(hub->Hand2); ++i) engine.frame();
  ASSERT_TRUE(shown(hub->Hand2));
  seconds(0.6f);
  GameObject& popped = find("NoseBubble1");
  GameObject& other = find("NoseBubble2");
  const float rest = other.localScale().x;
  popped.getComponent<vet::NoseDown>()->onPointerDown(eng::PointerEvent{});
  float largest = rest;
  for (int i = 0; i < 8 * 60; ++i) {
    engine.frame();
    largest = std::max(largest, other.localScale().x);
  }
  EXPECT_GT(largest, rest * 1.05f);
}

TEST_F(ElephantScene, TheRinsedFoamSendsTheHoseAwayWithItsWaterOffAndBringsTheTowel) {
  open(8);
  auto* bath = hub->stage<vet::ElephantBath>();
  ASSERT_NE(bath, nullptr);
  bath->Soaped();
  seconds(0.6f);
  ASSERT_TRUE(draggable(hub->Pipe));
  hub->WaterParticle->play();  // the child holds the hose on the foam
  bath->Rinsed();
  EXPECT_FALSE(draggable(hub->Pipe));
  EXPECT_FALSE(shown(hub->AllMudObj));
  seconds(1.2f);
  // The finger never lifted from the hose, so nothing but the step itself stops the water.
  EXPECT_FALSE(hub->WaterParticle->isPlaying());
  EXPECT_TRUE(shown(hub->Drops));
  EXPECT_TRUE(draggable(hub->towel));
}

// A new contact of the tool with a spot starting at `alpha`: the alpha after it, and whether the spot is done.
struct Dab {
  float alpha, after;
  bool done;
};

class ElephantSpots : public ElephantScene {
 protected:
  Dab touch(const std::string& spot, const std::string& tool, float alpha, vet::ObjectList& pending) {
    GameObject& s = find(spot);
    s.getComponent<eng::SpriteRenderer>()->color = {1, 1, 1, alpha};
    vet::ContactRows<vet::SawalloCollision>::Run(*s.getComponent<vet::SawalloCollision>(), &find(tool),
                                                 vet::ContactPhase::Begin);
    return {alpha, s.getComponent<eng::SpriteRenderer>()->color.a, !vet::ObjectSteps::Contains(pending, &s)};
  }
};

TEST_F(ElephantSpots, MedicineAddsUntilPastNineTenthsAndTheSprayTakesUntilBelowOneTenth) {
  open(7);
  const float step = 9 * 0.02f;
  // The threshold is tested before the change: at exactly the threshold a spot still changes.
  for (auto [alpha, after, done] : {Dab{0, step, false}, Dab{0.9f, 0.9f + step, false}, Dab{0.95f, 0.95f, true}}) {
    Dab d = touch("Dab1", "MedicToolDrag", alpha, hub->elephantBlueliquid);
    SCOPED_TRACE("medicine from " + std::to_string(alpha));
    EXPECT_NEAR(d.after, after, 1e-4f);
    EXPECT_EQ(d.done, done);
  }
  EXPECT_EQ(hub->MedicCount, 1);
  for (auto [alpha, after, done] : {Dab{0.4f, 0.4f - step, false}, Dab{0.1f, 0.1f - step, false}, Dab{0.05f, 0.05f, true}}) {
    Dab d = touch("Rash1", "SaprayToolDrag", alpha, hub->elephantBlueRed);
    SCOPED_TRACE("spray from " + std::to_string(alpha));
    EXPECT_NEAR(d.after, after, 1e-4f);
    EXPECT_EQ(d.done, done);
  }
  EXPECT_EQ(hub->SaprayCount, 1);
  // In another activity the tool changes nothing.
  open(8);
  EXPECT_NEAR(touch("Dab2", "MedicToolDrag", 0.5f, hub->elephantBlueliquid).after, 0.5f, 1e-6f);
}

}  // namespace
