// The lion bath's relay through real contacts: the sponge's thick foam brings the hose, the rinsed foam the
// towel, the dried drops the happy lion; each step ends once even when two spots finish in one physics step,
// and only the next button writes the progress.
#include <gtest/gtest.h>

#include "../vettools/VetWorld.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Activity.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/lion/LionBathWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/WashCollision.h"

namespace vettest {
namespace {

using vet::AllToolDrag;

class LionBath : public VetWorld {
 protected:
  LionBath() : VetWorld("LionBathScene") {
    vet::GameManager::Instance().CatergorySelection = vet::Code(vet::Activity::LionBath);
    eng::Log::clear();
    sounds();
    bath = make("LionBath")->addComponent<vet::LionBathWork>();
    bath->Sponge = tool("Sponge", {1.4f, 1});
    bath->Pipe = tool("Pipe", {1, 1});
    bath->Pipe->setPosition({16, -3.8f, 0});
    shower = make("Shower", {-2, 2, 0}, bath->Pipe.get());
    shower->addComponent<eng::BoxCollider>();
    shower->addComponent<vet::WashCollision>();
    bath->towel = tool("Towel", {1.4f, 1});
    bath->towel->setPosition({16, -3.8f, 0});
    bath->bubble = make("bubble");
    bath->AllMudObj = make("AllMudObj");
    bath->Drops = make("Drops");
    bath->Drops->setActive(false);
    bath->MOuse = make("MOuse");
    bath->NextBtn = make("NextBtn");
    bath->NextBtn->setActive(false);
    bath->ElephantSad = make("SadLook");
    bath->HAppyElephant = make("HappyLook");
    bath->HAppyElephant->setActive(false);
    for (int i = 0; i < 2; ++i) bath->AllMuds.emplace_back(make("Mud", {}, bath->AllMudObj.get()));
  }
  // The script starts; the sponge comes in and can be taken.
  void start() { seconds(0.6f); }
  GameObject* tool(const std::string& name, eng::Vec2 size) {
    GameObject* t = make(name, {16, -3.8f, 0});
    t->addComponent<eng::BoxCollider>()->size = size;
    t->addComponent<vet::WashCollision>();
    return t;
  }
  // A spot of the lion, with its opacity, away from the tools until one is brought to it.
  GameObject* spot(GameObject* parent, const char* tag, float alpha, Vec3 at) {
    GameObject* s = make(tag, at, parent);
    s->setTag(tag);
    s->addComponent<eng::SpriteRenderer>()->color = {1, 1, 1, alpha};
    s->addComponent<eng::BoxCollider>()->size = {2, 2};
    return s;
  }
  static int drags(const eng::Handle<GameObject>& o) {
    return static_cast<int>(o->getComponents<AllToolDrag>().size());
  }
  static float alpha(const GameObject& o) { return vet::SpotProgress::Alpha(o); }

  vet::LionBathWork* bath = nullptr;
  GameObject* shower = nullptr;
};

TEST_F(LionBath, TheSpongeNeedsTwoSecondsOfFoamThenTheHoseComesOnce) {
  start();
  GameObject* a = spot(bath->bubble.get(), "Bubble", 0, {0, 1, 0});
  GameObject* b = spot(bath->bubble.get(), "Bubble", 0, {0.5f, 1, 0});
  ASSERT_EQ(drags(bath->Sponge), 1);
  bath->Sponge->setPosition({0.25f, 1, 0});
  seconds(1.5f);
  EXPECT_NEAR(alpha(*a), 0.75f, 0.05f);
  EXPECT_EQ(drags(bath->Sponge), 1) << "still soaping";
  EXPECT_TRUE(bath->AllMuds[0]->getComponent<eng::BoxCollider>() == nullptr);

  // Both bubbles reach full foam in the same physics step: the hose comes once.
  seconds(2);
  EXPECT_GE(alpha(*b), 1.0f);
  EXPECT_EQ(drags(bath->Sponge), 0);
  EXPECT_EQ(drags(bath->Pipe), 1);
  expectNear(bath->Pipe->localPosition(), vet::LionBathWork::kPipeRest);
  for (auto& mud : bath->AllMuds) EXPECT_NE(mud->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_TRUE(bath->MOuse->activeSelf());
}

TEST_F(LionBath, TheRinseAndTheDryingEachEndOnceAndTheLastDropEndsTheBath) {
  start();
  GameObject* a = spot(bath->bubble.get(), "Bubble", 0.15f, {0, 1, 0});
  spot(bath->bubble.get(), "Bubble", 0.15f, {0.4f, 1, 0});
  AllToolDrag::RemoveFrom(*bath->Sponge);
  AllToolDrag::AddTo(*bath->Pipe);
  frames();
  // The stream (not the hose itself) rinses: two bubbles cross 0.1 in one step.
  bath->Pipe->setPosition({2.2f, -1, 0});
  seconds(0.2f);
  EXPECT_LE(alpha(*a), 0.1f);
  EXPECT_FALSE(bath->bubble->activeSelf());
  EXPECT_FALSE(bath->AllMudObj->activeSelf());
  seconds(1.2f);
  EXPECT_TRUE(bath->Drops->activeSelf());
  EXPECT_EQ(drags(bath->towel), 1) << "the towel comes once";
  expectNear(bath->towel->localPosition(), {5.2f, -3.8f, 0});

  spot(bath->Drops.get(), "Drop", 0.12f, {0, 1, 0});
  spot(bath->Drops.get(), "Drop", 0.12f, {0.3f, 1, 0});
  bath->towel->setPosition({0.15f, 1, 0});
  seconds(0.1f);
  EXPECT_FALSE(bath->Drops->activeSelf());
  EXPECT_EQ(drags(bath->towel), 0);
  seconds(0.6f);
  EXPECT_TRUE(bath->HAppyElephant->activeSelf());
  EXPECT_FALSE(bath->ElephantSad->activeSelf());
  seconds(vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_TRUE(bath->NextBtn->activeSelf());
  EXPECT_EQ(vet::GameManager::Instance().addcount, 0) << "only the next button writes the progress";
}

// A scene that lacks the hose and whose towel is misspelt: each is logged and its step skipped.
TEST_F(LionBath, WithoutTheHoseAndTheTowelTheBathStillEnds) {
  bath->Pipe = {};
  bath->towel->setName("Towl");
  start();
  spot(bath->bubble.get(), "Bubble", 0.99f, {0, 1, 0});
  bath->Sponge->setPosition({0, 1, 0});
  seconds(1.2f);
  EXPECT_TRUE(eng::Log::contains("LionBathScene: LionBathWork on \"LionBath\" has no object for Pipe"));
  EXPECT_TRUE(eng::Log::contains("LionBathWork: towel is \"Towl\", not \"Towel\""));
  EXPECT_TRUE(eng::Log::contains("has no object for towel"));
  EXPECT_FALSE(bath->bubble->activeSelf());
  EXPECT_FALSE(bath->Drops->activeSelf());
  seconds(vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_TRUE(bath->NextBtn->activeSelf());
}

TEST_F(LionBath, TheNextButtonAssignsTheProgressEvenAfterALaterActivity) {
  start();
  vet::GameManager& game = vet::GameManager::Instance();
  game.SelectedLevel = 4;
  game.addcount = 4;
  bath->BackToScene();
  EXPECT_EQ(game.SelectedLevel, 3);
  EXPECT_EQ(game.addcount, 3);
}

}  // namespace
}  // namespace vettest

namespace vettest {
namespace {

// The towel's rub sounds while it touches a drop in its step: it stops when the towel leaves the drop and for
// good when the last drop is dried with the towel still on it.
TEST_F(LionBath, TheTowelRubsAudiblyOnlyWhileItDriesADrop) {
  auto rub = eng::AudioClip::silent(0.5f, "towel.wav");
  engine.assets().store(vet::WashCollision::kTowelSound, typeid(eng::AudioClip), rub);
  start();
  bath->Drops->setActive(true);
  GameObject* drop = spot(bath->Drops.get(), "Drop", 0.9f, {0, 1, 0});
  AllToolDrag::RemoveFrom(*bath->Sponge);
  AllToolDrag::AddTo(*bath->towel);
  frames();
  eng::AudioSource* loop = vet::SoundManager::instance->OtherloopSource.get();

  bath->towel->setPosition({0.15f, 1, 0});
  seconds(0.2f);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->clip, rub);
  bath->towel->setPosition({6, -3, 0});
  seconds(0.1f);
  EXPECT_FALSE(loop->isPlaying()) << "off the drop: silent";
  bath->towel->setPosition({0.15f, 1, 0});
  seconds(1.5f);
  ASSERT_LE(alpha(*drop), 0.1f);
  EXPECT_EQ(drags(bath->towel), 0);
  EXPECT_FALSE(loop->isPlaying()) << "the step is over, the towel still on the lion";
}

}  // namespace
}  // namespace vettest
