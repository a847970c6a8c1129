// The lion's teeth, bath and hair scene files against what their components key on: tool names and where the
// tools wait, the tags and colliders of the spots, the medicine bottle's state and cue, the next buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/vetscenes/lion/LionBathWork.h"
#include "game/vetscenes/lion/LionBrushScene.h"
#include "game/vetscenes/lion/LionTeathTreatment.h"
#include "game/foundation/Activity.h"
#include "game/foundation/GameManager.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/BlueToothCollision.h"
#include "game/vettools/HairCollision.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/WashCollision.h"

namespace {

using eng::GameObject;

// GoogleTest builds a new fixture for each test, so each one loads its scene file into an engine
// of its own and compares the objects in the script's fields with what the contact code looks for.
class LionCareScenes : public testing::Test {
 protected:
  LionCareScenes() : engine(config()) {}
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;
    return c;
  }
  template <class Script>
  Script* load(const std::string& scene) {
    engine.scenes().loadNow(scene);
    return engine.scenes().findComponent<Script>(true);
  }
  GameObject& find(const std::string& name) {
    GameObject* o = engine.scenes().find(name);
    // GoogleTest reports the exception as a failure of the running test, so callers can use the
    // reference at once without a null check.
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // A tool waits off the right edge, has a box to be taken by and gets its drag component with its step.
  static void expectWaitingTool(const GameObject& tool) {
    EXPECT_GE(tool.position().x, 15) << tool.name();
    EXPECT_NE(tool.getComponent<eng::BoxCollider>(), nullptr) << tool.name();
    EXPECT_EQ(tool.getComponent<vet::AllToolDrag>(), nullptr) << tool.name();
    EXPECT_NE(tool.getComponent<eng::Animator>(), nullptr) << tool.name() << " idles";
  }
  // An object counts only if it has the contact component, the tag and a box together. Comparing
  // the size with the length of a script's list therefore exposes a spot that lost one of them:
  // three listed teeth, one without its box, give 2 against 3.
  template <class Contact>
  std::vector<GameObject*> spotsTagged(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Contact* c : engine.scenes().findComponents<Contact>(true))
      if (c->gameObject().compareTag(tag) && c->gameObject().template getComponent<eng::BoxCollider>())
        out.push_back(&c->gameObject());
    return out;
  }
  static void expectNextButton(const eng::Handle<GameObject>& next, const char* script) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->activeSelf());
    // Script and operation are matched as text, so renaming either in C++ without changing the
    // scene file fails here and not at compile time.
    EXPECT_TRUE(next->getComponent<eng::Button>()->bindsTo(script, "BackToScene"));
  }

  eng::Engine engine;
};

TEST_F(LionCareScenes, Teeth) {
  auto* teeth = load<vet::LionTeathTreatment>("LionTeathTreatmentScene");
  ASSERT_NE(teeth, nullptr);
  for (auto* tool : {teeth->DecayTool.get(), teeth->WhiteTeethToolDrag.get(), teeth->TeethBrushToolDrag.get()})
    expectWaitingTool(*tool);
  EXPECT_EQ(teeth->DecayTool->name(), "DecayTool");
  EXPECT_EQ(teeth->WhiteTeethToolDrag->name(), "LaserMachineDrag");
  EXPECT_EQ(teeth->TeethBrushToolDrag->name(), "ToothBrushDrag");
  EXPECT_EQ(teeth->TeethToolDrag->name(), "MedicToolDrag");
  EXPECT_NE(teeth->TeethToolDrag->getComponent<vet::AllToolDrag>(), nullptr) << "the dropper's comes with the scene";
  EXPECT_FALSE(teeth->TeethToolDrag->activeSelf());
  EXPECT_EQ(teeth->LAser->parent(), teeth->WhiteTeethToolDrag.get());

  // The polishing step ends when the list is empty, so a listed tooth that cannot be touched would
  // hold it up for good.
  EXPECT_EQ(teeth->CavityTooth.size(), spotsTagged<vet::SawalloCollision>("Repair").size());
  EXPECT_EQ(spotsTagged<vet::SawalloCollision>("Plastic").size(), 1u);
  // The two socket tags differ only in the case of the last letter, and each belongs to one socket
  // with a tooth of its own.
  EXPECT_EQ(spotsTagged<vet::SawalloCollision>("PlastiK").size(), 1u);
  EXPECT_EQ(teeth->BlueTooth.size(), spotsTagged<vet::BlueToothCollision>("BlueTooth").size());
  EXPECT_EQ(teeth->WhiteTooth.size(), spotsTagged<vet::BlueToothCollision>("WhiteTooth").size());
  // Brushing ends at the tenth tooth, so with nine the step could never finish; more than ten do
  // no harm.
  EXPECT_GE(spotsTagged<vet::BlueToothCollision>("BaloonTeeth").size(), 10u);
  std::vector<std::string> panel;
  for (auto& t : teeth->AllPlasticOBj) panel.push_back(t->name());
  for (const char* fits : {"Tooth1Drag", "Tooth2Drag"})
    EXPECT_NE(std::find(panel.begin(), panel.end(), fits), panel.end()) << fits;

  GameObject& bottle = *teeth->LiquidBottle;
  auto* pour = bottle.getComponent<eng::Animator>();
  ASSERT_NE(pour, nullptr);
  EXPECT_FALSE(pour->enabled());
  EXPECT_TRUE(pour->hasState("TeethLiquidAnim"));
  const auto& events = pour->clips.front()->events;
  // The clip calls its operation by this text, so the spelling has to match the script's as it
  // stands. Only the first clip is searched.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](auto& e) { return e.operation == "MedticToolWork2Teeth"; }));
  EXPECT_EQ(bottle.child(0)->name(), "MedicineBottle");
  EXPECT_NE(teeth->TeethBtn->getComponent<eng::BoxCollider>(), nullptr);
  expectNextButton(teeth->NextBtn, "LionTeathTreatment");
}

// The laser whitens a new tooth where the child sees its light: a point of the beam well past the machine's
// body, on the tooth, whitens it while the beam shows, and nothing does once it is off.
TEST_F(LionCareScenes, TheLaserWhitensWhereItsBeamShines) {
  vet::GameManager::Instance().CatergorySelection = static_cast<int>(vet::Activity::LionTeeth);
  auto* teeth = load<vet::LionTeathTreatment>("LionTeathTreatmentScene");
  ASSERT_NE(teeth, nullptr);
  GameObject& laser = *teeth->WhiteTeethToolDrag;
  GameObject& tooth = *teeth->WhiteTooth1;
  // An object is active in the scene only if all its ancestors are, so the walk goes from the
  // tooth up to the root.
  for (GameObject* o = &tooth; o; o = o->parent()) o->setActive(true);
  auto* shade = tooth.getComponent<eng::SpriteRenderer>();
  const eng::Vec2 toothAt = tooth.getComponent<eng::BoxCollider>()->bounds().center;

  // Four tenths of the beam's length from its far end: in the light, beyond the body's box.
  const eng::Bounds beam = teeth->LAser->getComponent<eng::SpriteRenderer>()->bounds();
  // A beam from x = 2 to x = 12 gives 2 + 10 * 0.4 = 6, at half its height.
  const eng::Vec2 light{beam.min().x + beam.size().x * 0.4f, beam.center.y};
  // If the body's box covered this point, the body alone could whiten the tooth and the test would
  // say nothing about the beam.
  ASSERT_FALSE(laser.getComponent<eng::BoxCollider>()->bounds().contains(light));
  // The beam is the machine's child and moves with it: with the light at x = 6 and the tooth at x
  // = 1 both shift by -5, which puts the light on the tooth.
  laser.setPosition(laser.position() + eng::Vec3{toothAt.x - light.x, toothAt.y - light.y, 0});

  // The laser keeps its place between the two rounds, so the beam being off is the only
  // difference.
  for (bool shining : {true, false}) {
    SCOPED_TRACE(shining ? "beam on" : "beam off");
    vet::ObjectSteps::SetBeamShown(teeth->LAser, shining);
    shade->color.a = 0.2f;
    for (int i = 0; i < 12; ++i) engine.frame();
    if (shining) EXPECT_GT(shade->color.a, 0.3f);
    else EXPECT_FLOAT_EQ(shade->color.a, 0.2f);
  }
}

TEST_F(LionCareScenes, Bath) {
  auto* bath = load<vet::LionBathWork>("LionBathScene");
  ASSERT_NE(bath, nullptr);
  for (auto* tool : {bath->Sponge.get(), bath->Pipe.get(), bath->towel.get()}) expectWaitingTool(*tool);
  EXPECT_EQ(bath->Sponge->name(), "Sponge");
  EXPECT_EQ(bath->Pipe->name(), "Pipe");
  EXPECT_EQ(bath->towel->name(), "Towel");
  for (const char* washer : {"Sponge", "Shower", "Towel"})
    EXPECT_NE(find(washer).getComponent<vet::WashCollision>(), nullptr) << washer;
  // The water washes through the shower's own WashCollision, and as a child of the hose it follows
  // when the hose is dragged.
  EXPECT_EQ(find("Shower").parent(), bath->Pipe.get());
  EXPECT_EQ(find("Foam").parent(), bath->bubble.get());
  EXPECT_TRUE(find("Foam").compareTag("Bubble"));
  EXPECT_EQ(find("Drop").parent(), bath->Drops.get());
  EXPECT_TRUE(find("Drop").compareTag("Drop"));
  EXPECT_FALSE(bath->Drops->activeSelf());
  EXPECT_FALSE(bath->AllMuds.empty());
  EXPECT_EQ(bath->WaterParticle->gameObject().parent(), bath->Pipe.get());
  expectNextButton(bath->NextBtn, "LionBathWork");
}

TEST_F(LionCareScenes, Hair) {
  auto* hair = load<vet::LionBrushScene>("LionHairClean");
  ASSERT_NE(hair, nullptr);
  expectWaitingTool(*hair->Brush);
  EXPECT_EQ(hair->Brush->name(), "HairBrush");
  EXPECT_EQ(hair->HairParticle->gameObject().parent(), hair->Brush.get());
  GameObject& tangles = find("TangledHair");
  // The contact component sits on the hair, not on the brush, and needs the box beside it to be
  // touched.
  EXPECT_NE(tangles.getComponent<vet::HairCollision>(), nullptr);
  EXPECT_NE(tangles.getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_FALSE(hair->HappyLion->activeSelf());
  expectNextButton(hair->NextBtn, "LionBrushScene");
}

}  // namespace
