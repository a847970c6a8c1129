// Contact rows: a new activity's behaviour comes from its own rows file (the sixteenth activity's, in
// sixteenth/), the lookup keys on activity, own side, other side and phase, and the shared bath, grooming and
// teeth components measure their spots the same way in every activity.
#include <gtest/gtest.h>

#include "VetWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/HairCollision.h"
#include "game/vettools/MudRemoveCollision.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/TrimCollision.h"
#include "game/vettools/WashCollision.h"
#include "sixteenth/SixteenthActivity.h"

namespace vettest {
namespace {

using vet::Activity;

class Rows : public VetWorld {
 protected:
  Rows() {
    SixteenthLog::lines().clear();
    run(kSixteenth);
  }
  static void run(Activity a) { vet::GameManager::Instance().CatergorySelection = vet::Code(a); }
  GameObject* body(const std::string& name, const std::string& tag = "") {
    GameObject* o = make(name);
    o->addComponent<eng::BoxCollider>();
    o->addComponent<eng::SpriteRenderer>();
    if (!tag.empty()) o->setTag(tag);
    return o;
  }
  static eng::Contact contact(GameObject& self, GameObject& other) {
    return {self.getComponent<eng::BoxCollider>(), other.getComponent<eng::BoxCollider>()};
  }
  static float alpha(const GameObject& o) { return vet::SpotProgress::Alpha(o); }
  static void setAlpha(GameObject& o, float a) { vet::SpotProgress::AddAlpha(o, a - alpha(o)); }
  const std::vector<std::string>& log() const { return SixteenthLog::lines(); }
};

TEST_F(Rows, ANewActivitysRowsRunOnlyInThatActivityAndOnlyForTheirKeys) {
  GameObject* knot = body("Knot");
  auto* mouth = knot->addComponent<vet::SawalloCollision>();
  GameObject* comb = body("Comb", "Comb");
  GameObject* spoon = body("Spoon", "Spoon");

  mouth->onCollisionBegin(contact(*knot, *spoon));  // another tool
  mouth->onCollisionEnd(contact(*knot, *comb));     // another phase
  knot->setName("knot");
  mouth->onCollisionBegin(contact(*knot, *comb));  // names are exact
  knot->setName("Knot");
  run(Activity::LionInfection);
  mouth->onCollisionBegin(contact(*knot, *comb));  // another activity
  EXPECT_TRUE(log().empty());

  run(kSixteenth);
  mouth->onCollisionBegin(contact(*knot, *comb));
  EXPECT_EQ(log(), std::vector<std::string>{"combed Knot with Comb"});
}

TEST_F(Rows, ARowOfTheRunningActivityComesBeforeARowForEveryActivity) {
  GameObject* probe = body("Probe");
  auto* mouth = probe->addComponent<vet::SawalloCollision>();
  GameObject* tool = body("Tool");
  mouth->onCollisionBegin(contact(*probe, *tool));
  run(Activity::PonyBath);
  mouth->onCollisionBegin(contact(*probe, *tool));
  EXPECT_EQ(log(), (std::vector<std::string>{"own", "every"}));
}

TEST_F(Rows, ATapRowTakesTheTapAndWithoutARowTheTargetOnlyAnswers) {
  GameObject* bell = body("Bell");
  bell->addComponent<vet::RainBowDown>()->onPointerDown({});
  EXPECT_EQ(log(), std::vector<std::string>{"rang"});
  frames();
  EXPECT_EQ(bell->getComponent<eng::BoxCollider>(), nullptr);

  GameObject* drum = body("Drum");
  drum->addComponent<vet::RainBowDown>()->onPointerDown({});
  frames();
  EXPECT_EQ(drum->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_EQ(log().size(), 1u);
}

TEST_F(Rows, ANewActivitysToolRowJoinsTheTable) {
  GameObject* comb = body("Comb");
  auto* drag = vet::AllToolDrag::AddTo(*comb);
  frames();
  vet::ToolReactionTable::Apply(vet::ToolPhase::Press, *drag, Activity::LionHair);
  EXPECT_TRUE(log().empty());
  vet::ToolReactionTable::Apply(vet::ToolPhase::Press, *drag);
  EXPECT_EQ(log(), std::vector<std::string>{"comb taken"});
}

// The sponge soaps a bubble up in two seconds of contact, leaves, and the activity's Done row runs once it is
// out; the shower rinses a full bubble in about 0.9 s.
TEST_F(Rows, TheSpongeSoapsABubbleUpAndTheShowerRinsesItDown) {
  GameObject* sponge = body("Sponge");
  auto* wash = sponge->addComponent<vet::WashCollision>();
  vet::AllToolDrag::AddTo(*sponge);
  GameObject* bubble = body("Bubble1", "Bubble");
  setAlpha(*bubble, 0);
  bubble->setLocalPosition({-6, 3, 0});  // apart from the tools: only the reports below touch it
  GameObject* drop = body("Drop1", "Drop");
  drop->setLocalPosition({6, 3, 0});
  frames();

  wash->onCollisionStay(contact(*sponge, *drop));  // the sponge works only on bubbles
  EXPECT_NEAR(alpha(*drop), 1, 1e-6f);
  int steps = 0;
  while (sponge->getComponent<eng::BoxCollider>() && steps < 200) {
    wash->onCollisionStay(contact(*sponge, *bubble));
    ++steps;
    frames();
  }
  EXPECT_NEAR(steps, 100, 1);  // two seconds of 0.02 s reports, give or take the rounding of the sums
  EXPECT_EQ(sponge->getComponent<vet::AllToolDrag>(), nullptr);
  EXPECT_TRUE(log().empty());
  seconds(0.6f);
  EXPECT_EQ(log(), std::vector<std::string>{"soaped"});
  expectNear(sponge->localPosition(), {20, 5, 0});

  GameObject* shower = body("Shower");
  auto* rinse = shower->addComponent<vet::WashCollision>();
  vet::AllToolDrag::AddTo(*shower);
  frames();
  steps = 0;
  while (log().size() == 1 && steps < 100) {
    rinse->onCollisionStay(contact(*shower, *bubble));
    ++steps;
  }
  EXPECT_NEAR(steps, 45, 1);  // from 1 to 0.1 at 1 a second
  EXPECT_EQ(log().back(), "rinsed Bubble1");
}

TEST_F(Rows, GroomingMeasuresAreSharedByEveryActivity) {
  // Hair fades under the brush only, by 0.5 a second.
  GameObject* hair = body("Hair");
  auto* groom = hair->addComponent<vet::HairCollision>();
  GameObject* brush = body("HairBrush");
  GameObject* comb = body("Comb");
  groom->onCollisionStay(contact(*hair, *comb));
  EXPECT_NEAR(alpha(*hair), 1, 1e-6f);
  groom->onCollisionStay(contact(*hair, *brush));
  EXPECT_NEAR(alpha(*hair), 0.99f, 1e-6f);

  // A tuft shrinks while its x is at least 0.1, and goes on the first report after that.
  GameObject* trimmer = body("Timmer");
  auto* trim = trimmer->addComponent<vet::TrimCollision>();
  GameObject* tuft = body("Tuft", "Trim");
  tuft->setLocalScale({0.1f, 0.1f, 1});
  trim->onCollisionStay(contact(*trimmer, *tuft));
  EXPECT_NEAR(tuft->localScale().x, 0.09f, 1e-6f);
  EXPECT_NEAR(tuft->localScale().z, 0.99f, 1e-6f);
  eng::Handle<GameObject> kept(tuft);
  trim->onCollisionStay(contact(*trimmer, *tuft));
  frames();
  EXPECT_FALSE(kept);

  // Lifting a tool off a pony spot stops every loop.
  vet::SoundManager* sound = sounds();
  frames();
  sound->PlayOtherLoop(std::make_shared<eng::AudioClip>());
  sound->PlayLoop(std::make_shared<eng::AudioClip>());
  GameObject* mud = body("Mud1", "Mud");
  mud->addComponent<vet::MudRemoveCollision>()->onCollisionEnd(contact(*mud, *brush));
  EXPECT_FALSE(sound->OtherloopSource->isPlaying());
  EXPECT_FALSE(sound->loopSource->isPlaying());
}

// The threshold of a treated spot is tested before the change.
TEST_F(Rows, RaiseAndLowerFinishOnlyOnceTheValueBeforeTheChangeIsOverTheLine) {
  struct Case {
    float from;
    bool raise;
    bool finished;
    float to;
  };
  for (const Case& c : {Case{0.9f, true, false, 1.08f}, Case{0.91f, true, true, 0.91f},
                        Case{0.1f, false, false, -0.08f}, Case{0.09f, false, true, 0.09f}}) {
    GameObject* spot = body("Spot");
    setAlpha(*spot, c.from);
    bool done = c.raise ? vet::SpotProgress::Raise(*spot, 9, 0.9f, 0.02f) : vet::SpotProgress::Lower(*spot, 9, 0.1f, 0.02f);
    EXPECT_EQ(done, c.finished) << c.from;
    EXPECT_NEAR(alpha(*spot), c.to, 1e-5f) << c.from;
  }
}

}  // namespace
}  // namespace vettest
