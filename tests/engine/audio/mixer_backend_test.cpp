// The SDL2_mixer backend, on SDL's dummy audio driver: decoded lengths, overlapping voices, stop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/audio/AudioWorld.h"

namespace audiotest {
namespace {

// A window-mode engine: the mixer opens. Dummy drivers keep it off the real sound card and screen.
class MixerWorld : public AudioWorld {
 protected:
  static eng::EngineConfig windowed(const std::string& content) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::EngineConfig c = config(content);
    c.headless = false;
    return c;
  }
  MixerWorld() : AudioWorld(windowed) {}
};

TEST_F(MixerWorld, DecodesClipsAndPlaysManyAtOnce) {
  if (audio().silent()) GTEST_SKIP() << "the mixer could not open here";
  auto pop = clip("sounds/pop.wav", 0.5f);
  ASSERT_TRUE(pop && pop->chunk());
  EXPECT_NEAR(pop->length(), 0.5f, 1e-3) << "the length of the decoded chunk at the mixer's rate";

  eng::AudioSource& s = source("Effect");
  s.clip = pop;
  s.loop = true;
  s.play();
  for (int i = 0; i < 40; ++i) s.playOneShot(pop);  // more than the first channels
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(audio().playLog().size(), 41u);
  EXPECT_FALSE(eng::Log::contains("could not play")) << "channels are added as voices overlap";
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace audiotest
