// The lion hair activity: the tangles end the activity once, the brushing effect runs only while the brush
// touches, and a scene without the brush still ends; only the next button writes the progress.
#include <gtest/gtest.h>

#include "../vettools/VetWorld.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Activity.h"
#include "game/shell/ActivityEnd.h"
#include "game/shell/RateRequest.h"
#include "game/vetscenes/lion/LionBrushScene.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/HairCollision.h"
#include "game/vettools/SpotProgress.h"

namespace vettest {
namespace {

// Builds the scene by hand but leaves out the brush, so a test that needs one must add it before
// the first frame, when the script starts and looks for it.
class LionHair : public VetWorld {
 protected:
  LionHair() : VetWorld("LionHairClean") {
    vet::GameManager::Instance().CatergorySelection = vet::Code(vet::Activity::LionHair);
    // The log outlives a single test; clearing it means that a message found later was written by
    // this one.
    eng::Log::clear();
    sounds();
    hair = make("TangledHair", {0, 1, 0});
    hair->addComponent<eng::SpriteRenderer>();
    hair->addComponent<eng::BoxCollider>()->size = {3, 3};
    hair->addComponent<vet::HairCollision>();
    script = make("LionHair")->addComponent<vet::LionBrushScene>();
    script->NextBtn = make("NextBtn");
    script->NextBtn->setActive(false);
    script->HappyLion = make("HappyLion");
    script->HappyLion->setActive(false);
    script->NormalLion = make("NormalLion");
    script->Mouse = make("Mouse");
  }
  int rateAsks() const {
    return eng::Engine::get().platform().ratePrompt().eventCount(vet::RateRequest::kEvent);
  }

  GameObject* hair = nullptr;
  vet::LionBrushScene* script = nullptr;
};

TEST_F(LionHair, TwoSecondsOfBrushingEndTheActivityOnceAndTheCurlsFlyOnlyWhileTouching) {
  GameObject* brush = make("HairBrush", {16, -2.74f, 0});
  brush->addComponent<eng::BoxCollider>();
  GameObject* curls = make("HairParticle", {}, brush);
  script->Brush = brush;
  script->HairParticle = curls->addComponent<eng::ParticleSystem>();
  // The brush needs this time to glide in from the right and become draggable.
  seconds(0.6f);
  ASSERT_TRUE(vet::AllToolDrag::InStep(brush));

  brush->setPosition({0, 1, 0});
  seconds(1);
  EXPECT_TRUE(script->HairParticle->isPlaying());
  // Half the work after one second makes two for the whole. At about 0.0083 a frame the tolerance
  // covers some three and a half frames.
  EXPECT_NEAR(vet::SpotProgress::Alpha(*hair), 0.5f, 0.03f);
  brush->setPosition({6, -3, 0});  // the brush leaves the mane: the curls stop
  frames(2);
  EXPECT_FALSE(script->HairParticle->isPlaying());
  EXPECT_FALSE(script->NextBtn->activeSelf());

  brush->setPosition({0, 1, 0});
  // One second of work is left, because the break keeps the progress; the extra 0.2 covers the
  // start of the contact.
  seconds(1.2f);
  EXPECT_FALSE(vet::AllToolDrag::InStep(brush));
  seconds(vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_TRUE(script->NextBtn->activeSelf());
  EXPECT_TRUE(script->HappyLion->activeSelf());
  EXPECT_FALSE(script->NormalLion->activeSelf());
  // Exactly one request shows that the ending ran once although the brush was still on the hair.
  EXPECT_EQ(rateAsks(), 1);
  EXPECT_EQ(vet::GameManager::Instance().addcount, 0) << "only the next button writes the progress";
}

TEST_F(LionHair, WithoutTheBrushTheActivityEndsAndTheNextButtonWritesFour) {
  // The script starts in these frames and logs the missing brush, then goes on to the ending
  // without a contact.
  frames();
  EXPECT_TRUE(eng::Log::contains("LionBrushScene on \"LionHair\" has no object for Brush"));
  seconds(vet::ActivityEnd::kCelebrationSeconds);
  EXPECT_TRUE(script->NextBtn->activeSelf());
  // Starting above the result proves that the button assigns: keeping the larger value would leave
  // 9.
  vet::GameManager::Instance().SelectedLevel = 9;
  script->BackToScene();
  EXPECT_EQ(vet::GameManager::Instance().SelectedLevel, 4);
  EXPECT_EQ(vet::GameManager::Instance().addcount, 4);
}

}  // namespace
}  // namespace vettest
