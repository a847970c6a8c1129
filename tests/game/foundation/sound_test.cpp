// The sound service's loops and effects, and the one music object that survives scene loads.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/BgSoundController.h"
#include "game/foundation/SoundManager.h"

namespace {

// Runs the sound manager and the background music controller in an engine that loads no scene
// list, with scenes supplied through a builder callback. SoundScene builds a manager with one
// effect source and one loop source, loads that scene and runs a frame before a test touches it.
// The music test loads the same text under two scene names and checks that the first controller is
// the one that stays.
eng::EngineConfig headless() {
  eng::EngineConfig c;
  c.loadSceneList = false;
  return c;
}

struct SoundScene {
  eng::Engine engine{headless()};
  vet::SoundManager* sounds = nullptr;
  eng::AudioSource* effect = nullptr;
  eng::AudioSource* loop = nullptr;

  SoundScene() {
    // The lambda keeps this, so a SoundScene must stay where it was constructed. Every load runs
    // it again and overwrites the three raw pointers, which point into the scene it hands over.
    engine.scenes().setBuilder([this](const std::string& name) {
      auto scene = std::make_unique<eng::Scene>(name);
      eng::GameObject* o = scene->createObject("SoundManager");
      sounds = o->addComponent<vet::SoundManager>();
      effect = scene->createObject("Effect", o)->addComponent<eng::AudioSource>();
      loop = scene->createObject("Loop", o)->addComponent<eng::AudioSource>();
      loop->loop = true;
      sounds->effectSource = effect;
      sounds->loopSource = loop;
      return scene;
    });
    engine.scenes().loadNow("Sounds");
    engine.frame();
  }
};

TEST(SoundManager, PublishesItselfAndSwapsLoopClips) {
  SoundScene s;
  ASSERT_EQ(vet::SoundManager::instance.get(), s.sounds);
  auto a = eng::AudioClip::silent(0.5f, "a.wav"), b = eng::AudioClip::silent(0.5f, "b.wav");
  s.sounds->PlayLoop(a);
  s.sounds->PlayLoop(b);
  EXPECT_EQ(s.loop->clip, b);
  EXPECT_TRUE(s.loop->isPlaying());
  s.sounds->StopLoop();
  EXPECT_FALSE(s.loop->isPlaying());
  // Stopping also drops the clip, so the source no longer refers to b.
  EXPECT_EQ(s.loop->clip, nullptr);
  // Operations on a loop source the scene does not configure do nothing.
  s.sounds->PlayOtherLoop(a);
  s.sounds->StopOtherLoop();
}

TEST(SoundManager, EffectsInQuickSuccessionOverlap) {
  SoundScene s;
  auto pop = eng::AudioClip::silent(0.5f, "pop.wav");
  s.sounds->PlayEffect(pop);
  s.engine.frame();
  s.sounds->PlayEffect(pop);
  // The clip lasts half a second and the calls are one frame apart, so the first is still sounding
  // when the second starts.
  EXPECT_EQ(s.effect->playCount(), 2);
  EXPECT_TRUE(s.effect->isPlaying());
  // Neither one cut the other: both are still sounding a frame later.
  s.engine.frame();
  EXPECT_TRUE(s.effect->isPlaying());
}

TEST(BgSoundController, KeepsTheFirstMusicObjectAcrossLoads) {
  eng::Engine engine(headless());
  const char* scene = R"({"objects": [{"name": "BgSound", "components": [
      {"type": "AudioSource", "loop": true}, {"type": "BgSoundController"}]}]})";
  engine.scenes().setBuilder([&engine, scene](const std::string& name) {
    return eng::SceneLoader::fromText(engine.assets(), scene, name + ".json", name);
  });
  engine.scenes().loadNow("One");
  engine.frame();
  vet::BgSoundController* first = vet::BgSoundController::Instance();
  ASSERT_NE(first, nullptr);
  engine.scenes().loadNow("Two");
  engine.frame();
  EXPECT_EQ(vet::BgSoundController::Instance(), first);
  // The second load builds its own controller. A count of one shows that the later one was
  // removed, not merely passed over by Instance().
  EXPECT_EQ(engine.scenes().findComponents<vet::BgSoundController>(true).size(), 1u);
  EXPECT_TRUE(engine.scenes().isKept(first->gameObject()));
}

}  // namespace
