// A hub scene script hands each activity's stages to a class of its own: only the running activity's stage
// is made and started, operations reach it and no other, and the next button writes the progress only for
// an activity the hub hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../vettools/VetWorld.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/vetscenes/HubScript.h"

namespace vettest {
namespace {

using vet::Activity;

class TwoActivityHub;

struct Wash : vet::HubStage<TwoActivityHub> {
  using HubStage::HubStage;
  void Start() override;
  void Rinse(int times);
};

struct Comb : vet::HubStage<TwoActivityHub> {
  using HubStage::HubStage;
  void Start() override;
};

class TwoActivityHub : public vet::HubScript<TwoActivityHub> {
 public:
  std::vector<std::string> ran;
  void onStart() override {
    openStage({{Activity::ElephantBath, Stage<Wash>}, {Activity::ElephantInfection, Stage<Comb>}});
  }
  void Rinse(int times) { to(&Wash::Rinse, times); }
  void BackToScene() { backToHub(); }
};

void Wash::Start() { hub.ran.push_back("wash"); }
void Wash::Rinse(int times) { hub.ran.push_back("rinse " + std::to_string(times)); }
void Comb::Start() { hub.ran.push_back("comb"); }

class Hub : public VetWorld {
 protected:
  Hub() : VetWorld("ElephantWork") {}  // a scene of the two activities' in the catalogue
  TwoActivityHub* open(Activity a) {
    vet::GameManager::Instance().CatergorySelection = vet::Code(a);
    auto* hub = make("Hub")->addComponent<TwoActivityHub>();
    frames();
    return hub;
  }
};

TEST_F(Hub, OnlyTheRunningActivitysStageStartsAndTakesItsOperations) {
  TwoActivityHub* hub = open(Activity::ElephantBath);
  hub->Rinse(2);
  EXPECT_EQ(hub->ran, (std::vector<std::string>{"wash", "rinse 2"}));
  EXPECT_EQ(TwoActivityHub::instance.get(), hub);

  TwoActivityHub* other = open(Activity::ElephantInfection);
  other->Rinse(1);  // the bath's operation, in the infection
  EXPECT_EQ(other->ran, std::vector<std::string>{"comb"});
  EXPECT_NE(other->stage<Comb>(), nullptr);
}

TEST_F(Hub, TheNextButtonWritesProgressOnlyForAHostedActivity) {
  vet::GameManager& game = vet::GameManager::Instance();
  open(Activity::ElephantBath)->BackToScene();
  EXPECT_EQ(game.SelectedLevel, 9);
  EXPECT_EQ(game.addcount, 9);

  game.SelectedLevel = game.addcount = 3;
  TwoActivityHub* stray = open(Activity::PonyBath);
  EXPECT_FALSE(stray->hosts());
  stray->BackToScene();
  EXPECT_EQ(game.SelectedLevel, 3);
  seconds(0.6f);
  EXPECT_EQ(vet::LoadingMenuScene::sceneName, "SelectionScene");
}

}  // namespace
}  // namespace vettest
