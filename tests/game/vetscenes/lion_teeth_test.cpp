// The lion teeth activity's measures and their ends: the polisher's per-contact rate and its threshold, the
// sockets that take only their own tooth while it is held, the new teeth built up while touching, brushing
// that ends at exactly ten teeth, and each kind of spot completing once.
#include <gtest/gtest.h>

#include "../vettools/VetWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Activity.h"
#include "game/shell/ActivityEnd.h"
#include "game/shell/RateRequest.h"
#include "game/vetscenes/lion/LionTeathTreatment.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/BlueToothCollision.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/SpotProgress.h"

namespace vettest {
namespace {

using vet::AllToolDrag;

class LionTeeth : public VetWorld {
 protected:
  LionTeeth() : VetWorld("LionTeathTreatmentScene") {
    vet::GameManager::Instance().CatergorySelection = vet::Code(vet::Activity::LionTeeth);
    eng::Log::clear();
    sounds();
    teeth = make("LionTeeth")->addComponent<vet::LionTeathTreatment>();
    teeth->TeethBtn = pressable("TeethBtn", {0, 0, 0});
    frames();
  }
  // A spot of the mouth with the contact component `C`, its opacity and its tag.
  template <class C>
  GameObject* spot(const std::string& name, const char* tag, float alpha) {
    GameObject* s = make(name, {-6, 4, 0});  // apart from the tools: only the reports below touch it
    s->setTag(tag);
    s->addComponent<eng::SpriteRenderer>()->color = {1, 1, 1, alpha};
    s->addComponent<eng::BoxCollider>();
    s->addComponent<C>();
    return s;
  }
  GameObject* toolNamed(const std::string& name, eng::Handle<GameObject> vet::LionTeathTreatment::*slot = nullptr) {
    GameObject* t = pressable(name, {6, -3.5f + 1.5f * static_cast<float>(tools_++), 0}, {1, 1});
    AllToolDrag::AddTo(*t);
    if (slot) teeth->*slot = t;
    return t;
  }
  static eng::Contact contact(GameObject& self, GameObject& other) {
    return {self.getComponent<eng::BoxCollider>(), other.getComponent<eng::BoxCollider>()};
  }
  static void begin(GameObject& spot, GameObject& tool) {
    spot.getComponent<vet::SawalloCollision>()->onCollisionBegin(contact(spot, tool));
  }
  static void stay(GameObject& spot, GameObject& tool) {
    spot.getComponent<vet::BlueToothCollision>()->onCollisionStay(contact(spot, tool));
  }
  static float alpha(const GameObject& o) { return vet::SpotProgress::Alpha(o); }
  static bool touchable(const GameObject& o) { return o.getComponent<eng::BoxCollider>()->enabled(); }
  static int rateAsks() {
    return eng::Engine::get().platform().ratePrompt().eventCount(vet::RateRequest::kEvent);
  }

  vet::LionTeathTreatment* teeth = nullptr;
  int tools_ = 0;
};

TEST_F(LionTeeth, EachNewPolishTakesThreeTenthsAndTheLastDecayedToothEndsTheStepOnce) {
  GameObject* polisher = toolNamed("DecayTool", &vet::LionTeathTreatment::DecayTool);
  GameObject* a = spot<vet::SawalloCollision>("Decay1", "Repair", 1);
  GameObject* b = spot<vet::SawalloCollision>("Decay2", "Repair", 0.05f);
  teeth->CavityTooth = {a, b};
  GameObject* spoon = pressable("Spoon", {6, 3, 0});

  begin(*a, *spoon);  // another tool
  EXPECT_FLOAT_EQ(alpha(*a), 1);
  for (float expected : {0.7f, 0.4f, 0.1f, -0.2f}) {  // at 0.1 the tooth still loses: the test comes first
    begin(*a, *polisher);
    EXPECT_NEAR(alpha(*a), expected, 1e-4f);
  }
  EXPECT_TRUE(touchable(*a));
  begin(*a, *polisher);  // below 0.1 at this contact: clean
  EXPECT_FALSE(touchable(*a));
  EXPECT_EQ(teeth->CavityCount, 1);
  EXPECT_TRUE(AllToolDrag::InStep(polisher));

  begin(*b, *polisher);
  EXPECT_EQ(teeth->CavityCount, 2);
  EXPECT_TRUE(teeth->CavityTooth.empty());
  EXPECT_FALSE(AllToolDrag::InStep(polisher));
}

TEST_F(LionTeeth, ASocketTakesOnlyItsOwnToothAndOnlyWhileTheChildHoldsIt) {
  GameObject* pink = spot<vet::SawalloCollision>("SocketPlastic", "Plastic", 0);
  pink->addComponent<eng::Rigidbody>();
  GameObject* mint = spot<vet::SawalloCollision>("SocketPlastiK", "PlastiK", 0);
  GameObject* tooth1 = toolNamed("Tooth1Drag");
  GameObject* tooth2 = toolNamed("Tooth2Drag");
  GameObject* tooth3 = toolNamed("Tooth3");
  teeth->AllPlasticOBj = {tooth1, tooth2, tooth3};
  frames();

  begin(*pink, *tooth2);  // the wrong tooth
  begin(*pink, *tooth3);  // a tooth that fits nowhere
  begin(*pink, *tooth1);  // the right tooth, but lying on the panel (or gliding back to it)
  frames();
  EXPECT_EQ(teeth->plasticCount, 0);
  EXPECT_TRUE(touchable(*pink));

  press(tooth1->position());
  begin(*pink, *tooth1);
  seconds(0.6f);
  EXPECT_EQ(teeth->plasticCount, 1);
  EXPECT_NEAR(alpha(*pink), 1, 1e-3f) << "the fitted tooth shows";
  EXPECT_FALSE(touchable(*pink));
  EXPECT_EQ(pink->getComponent<eng::Rigidbody>(), nullptr);
  EXPECT_TRUE(scene().find("Tooth1Drag") == nullptr);
  release();

  press(tooth2->position());
  begin(*mint, *tooth2);
  frames();
  EXPECT_EQ(teeth->plasticCount, 2);
  EXPECT_FALSE(AllToolDrag::InStep(tooth3)) << "the teeth left on the panel leave with it";
}

TEST_F(LionTeeth, NewTeethBuildUpWhileTouchedAndTheMedicineStepEndsOnce) {
  GameObject* dropper = toolNamed("MedicToolDrag", &vet::LionTeathTreatment::TeethToolDrag);
  GameObject* a = spot<vet::BlueToothCollision>("BlueTooth1", "BlueTooth", 0);
  GameObject* b = spot<vet::BlueToothCollision>("BlueTooth2", "BlueTooth", 0.97f);
  teeth->BlueTooth = {a, b};
  GameObject* laser = toolNamed("LaserMachineDrag");

  stay(*a, *laser);  // the laser's turn has not come: blue teeth take only the dropper
  EXPECT_FLOAT_EQ(alpha(*a), 0);
  stay(*a, *dropper);
  EXPECT_NEAR(alpha(*a), 0.04f, 1e-5f);
  vet::SpotProgress::AddAlpha(*a, 0.98f - alpha(*a));
  stay(*a, *dropper);  // at 0.98 still building: the threshold is "above"
  EXPECT_TRUE(touchable(*a));
  // Both teeth finish in the same physics step.
  vet::SpotProgress::AddAlpha(*b, 0.99f - alpha(*b));
  teeth->WhiteTeethToolDrag = make("Laser", {16, -2, 0});
  stay(*a, *dropper);
  stay(*b, *dropper);
  EXPECT_EQ(teeth->BlueCount, 2);
  EXPECT_FALSE(AllToolDrag::InStep(dropper));
  EXPECT_TRUE(teeth->BlueTooth.empty());
  seconds(1.2f);
  EXPECT_EQ(teeth->WhiteTeethToolDrag->getComponents<AllToolDrag>().size(), 1u) << "the laser comes once";
}

TEST_F(LionTeeth, BrushingEndsAtExactlyTenTeeth) {
  GameObject* brush = toolNamed("ToothBrushDrag", &vet::LionTeathTreatment::TeethBrushToolDrag);
  std::vector<GameObject*> foam;
  for (int i = 0; i < 12; ++i) foam.push_back(spot<vet::BlueToothCollision>("Foam" + std::to_string(i), "BaloonTeeth", 0.99f));
  for (int i = 0; i < 9; ++i) stay(*foam[static_cast<std::size_t>(i)], *brush);
  EXPECT_EQ(teeth->TeethBrushCount, 9);
  EXPECT_TRUE(AllToolDrag::InStep(brush));
  stay(*foam[9], *brush);
  EXPECT_EQ(teeth->TeethBrushCount, 10);
  EXPECT_FALSE(AllToolDrag::InStep(brush));
  stay(*foam[10], *brush);  // past ten: counted, nothing more
  EXPECT_EQ(teeth->TeethBrushCount, 11);
  seconds(2 + vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_EQ(rateAsks(), 1);
}

// A scene without the tools and the panel still reaches its end, each missing object logged by name.
TEST_F(LionTeeth, WithoutItsToolsTheActivityStillEnds) {
  teeth->TeethPopsMethod();
  seconds(3 + vet::ActivityEnd::kCelebrationSeconds);
  for (const char* field : {"DecayTool", "PlasticPanelCome", "LiquidBottle", "TeethToolDrag", "WhiteTeethToolDrag",
                            "TeethBrushToolDrag"})
    EXPECT_TRUE(eng::Log::contains(std::string("has no object for ") + field)) << field;
  EXPECT_EQ(teeth->plasticCount, 2) << "sockets that cannot be filled count as filled";
  EXPECT_EQ(rateAsks(), 1);
  EXPECT_EQ(vet::GameManager::Instance().addcount, 0) << "only the next button writes the progress";
  teeth->BackToScene();
  EXPECT_EQ(vet::GameManager::Instance().addcount, 2);
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, 2);
}

}  // namespace
}  // namespace vettest
