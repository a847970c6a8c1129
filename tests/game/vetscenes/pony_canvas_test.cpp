// The pony's first check with a real mask canvas: the mud patch rubbed away by its canvas moves the check on
// in the pony's own activity (a canvas alone moves steps on only in activity 0), once, whichever of the
// canvas and the contact that wears the patch down reports first; the step's loop ends with it either way.
#include <gtest/gtest.h>

#include "../maskpaint/MaskWorld.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vetscenes/pony/PonyFirstCheck.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/MudRemoveCollision.h"

namespace vettest {
namespace {

using vet::HorseWorkingScript;
using vet::PonyFirstCheck;

class PonyCanvas : public MaskWorld {
 protected:
  PonyCanvas() {
    vet::GameManager::Instance().CatergorySelection = vet::Code(vet::Activity::PonyCheck);
    mud = canvas(picture(), [](vet::LumaroMasking& c) {
      c.IsRemove = true;
      c.Complete = 90;
      c.brushSize = 80;
    }, "MudPatch");
    hub = make("PonyWorking")->addComponent<HorseWorkingScript>();
    hub->HorseFootPopup = pressable("HorseFootPopup", {-5, -2, 0});
    hub->PopUp = make("PopUp");
    hub->Brush = make("Brush", {15, -3.8f, 0});
    hub->HAmmer = make("Hammer", {15, -3.8f, 0});
    hub->FirstMask = &mud->gameObject();
    hub->SecondMask = make("PlasticPatch");
    frames();
    hub->PopUpMethod();
    seconds(1.6f);
  }
  // Dabs until the canvas has measured itself once more (every 30th dab).
  void rubAll() {
    for (int i = 0; i < vet::LumaroMasking::kMeasureEvery; ++i) mud->DrawCircle(kW / 2, kH / 2);
  }

  vet::LumaroMasking* mud = nullptr;
  HorseWorkingScript* hub = nullptr;
};

TEST_F(PonyCanvas, TheRubbedAwayCanvasEndsTheBrushStepOnce) {
  ASSERT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Mud);
  rubAll();
  EXPECT_TRUE(mud->completed);
  EXPECT_TRUE(hub->Stop);
  EXPECT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Changing);
  EXPECT_FALSE(vet::AllToolDrag::InStep(hub->Brush.get()));
  EXPECT_FALSE(hub->FirstMask->activeSelf());
  // The contact that wears the same patch down reports it too: nothing more happens.
  hub->FirstCheck();
  rubAll();
  seconds(1.2f);
  EXPECT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Plastic);
  EXPECT_EQ(hub->HAmmer->getComponents<vet::AllToolDrag>().size(), 1u);
}

TEST_F(PonyCanvas, AHalfRubbedCanvasDoesNotEndTheStep) {
  mud->SetBrushSize(8);
  for (int i = 0; i < vet::LumaroMasking::kMeasureEvery; ++i) mud->DrawCircle(2, 2);
  EXPECT_FALSE(mud->completed);
  EXPECT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Mud);
  EXPECT_TRUE(hub->FirstMask->activeSelf());
}

}  // namespace
}  // namespace vettest

namespace vettest {
namespace {

// The brush stays pressed on the mud (its contact reported every frame) while the canvas finishes under it:
// the brushing stops with the brush's step and the hammer's knocking starts with the hammer's.
TEST_F(PonyCanvas, TheBrushHeldOnTheMudUntilTheCanvasFinishesHandsTheLoopToTheHammer) {
  vet::SoundManager* sound = sounds();
  sound->Soap = eng::AudioClip::silent(1, "brushing.wav");
  sound->FireSound = eng::AudioClip::silent(1, "hammer.wav");
  mud->gameObject().setTag("Mud");
  auto* rubbed = mud->gameObject().addComponent<vet::MudRemoveCollision>();
  hub->Brush->addComponent<eng::BoxCollider>();
  hub->HAmmer->addComponent<eng::BoxCollider>();
  GameObject* plastic = hub->SecondMask.get();
  plastic->setTag("Plastic");
  auto* knocked = plastic->addComponent<vet::MudRemoveCollision>();
  plastic->addComponent<eng::BoxCollider>();
  frames();
  auto held = [](vet::MudRemoveCollision& patch, GameObject& tool) {
    patch.onCollisionStay({patch.gameObject().getComponent<eng::Collider>(), tool.getComponent<eng::Collider>()});
  };
  eng::AudioSource* loop = sound->OtherloopSource.get();

  held(*rubbed, *hub->Brush);
  ASSERT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->clip, sound->Soap);
  rubAll();
  held(*rubbed, *hub->Brush);  // still pressed on the mud after its step
  ASSERT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Changing);
  EXPECT_FALSE(loop->isPlaying());

  seconds(1.2f);
  ASSERT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Plastic);
  held(*knocked, *hub->HAmmer);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->lastPlayed(), sound->FireSound);
  for (int i = 0; i < 100 && loop->isPlaying(); ++i) held(*knocked, *hub->HAmmer);
  EXPECT_EQ(hub->stage<PonyFirstCheck>()->step(), PonyFirstCheck::Step::Done);
  EXPECT_FALSE(loop->isPlaying());
}

}  // namespace
}  // namespace vettest
