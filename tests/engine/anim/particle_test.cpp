// The particle emitter: bursts, rate over a duration, loops, stop, fading and drawing.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "tests/engine/anim/AnimWorld.h"

namespace animtest {
namespace {

using eng::ParticleSystem;

// Steps a ParticleSystem through bursts, steady emission, loops, stopping and switching off, and
// checks the living particles and the vertices they draw. Tests start from emitter(), which emits
// nothing by itself, and turn on just what they measure. Two clocks run side by side: duration
// limits how long a cycle emits, lifetime how long a particle lives, so particles can outlast the
// playing state.
class ParticleTest : public AnimWorld {
 protected:
  // Each call adds another object to the scene, which owns it, so a test can have several emitters
  // running at once.
  ParticleSystem& emitter() {
    auto* p = object("Sparkles").addComponent<ParticleSystem>();
    p->rate = 0;
    p->lifetime = 0.5f;
    p->duration = 1;
    return *p;
  }
};

TEST_F(ParticleTest, ABurstEmitsAtOnceAndItsParticlesDieAfterTheirLifetime) {
  ParticleSystem& p = emitter();
  p.burst = 12;
  frames(1);
  EXPECT_EQ(p.particleCount(), 0u) << "nothing before play";
  p.play();
  // The burst appears inside play(), before any frame runs.
  EXPECT_EQ(p.particleCount(), 12u);
  EXPECT_TRUE(p.isPlaying());
  frames(3);  // 0.375 s
  EXPECT_EQ(p.particleCount(), 12u);
  // A particle dies in the frame where its age reaches the lifetime, 4 * 0.125 = 0.5.
  frames(1);  // 0.5 s
  EXPECT_EQ(p.particleCount(), 0u);
  frames(4);
  EXPECT_FALSE(p.isPlaying()) << "a non-looping cycle ends after its duration";
  p.play();
  EXPECT_EQ(p.particleCount(), 12u) << "every play is a new burst";
}

TEST_F(ParticleTest, RateEmitsOverTheDurationAndALoopBurstsAgainEachCycle) {
  ParticleSystem& once = emitter();
  once.rate = 8;
  // Longer than the test runs, so no particle dies and the count equals the number emitted.
  once.lifetime = 10;
  once.play();
  frames(12);  // 1.5 s: one cycle of 1 s at 8 a second
  EXPECT_EQ(once.particleCount(), 8u);
  EXPECT_FALSE(once.isPlaying());

  ParticleSystem& looping = emitter();
  looping.loop = true;
  looping.burst = 2;
  looping.lifetime = 10;
  looping.play();
  frames(20);  // 2.5 s: cycles start at 0, 1 and 2
  // Three cycle starts with 2 particles each; with rate 0 nothing comes in between.
  EXPECT_EQ(looping.particleCount(), 6u);
  EXPECT_TRUE(looping.isPlaying());
}

TEST_F(ParticleTest, StopEndsEmissionAndTheLivingParticlesFadeOut) {
  ParticleSystem& p = emitter();
  p.loop = true;
  p.rate = 16;
  p.startColor = {1, 0, 0, 0.8f};
  p.startSize = 1;
  p.play();
  // 0.25 s at 16 a second gives 4 particles, two per frame, so two ages are present when drawn.
  frames(2);
  p.stop();
  EXPECT_FALSE(p.isPlaying());
  std::size_t living = p.particleCount();
  EXPECT_EQ(living, 4u);

  eng::GameObject& cam = object("Camera");
  cam.setTag("MainCamera");
  auto* camera = cam.addComponent<eng::Camera>();
  eng::DrawList list;
  p.submit(list, *camera);
  // Each particle is drawn as a quad of four vertices.
  ASSERT_EQ(list.vertices().size(), 4 * living);
  auto [faintest, strongest] = std::minmax_element(list.vertices().begin(), list.vertices().end(),
                                                   [](auto& a, auto& b) { return a.color.a < b.color.a; });
  EXPECT_FLOAT_EQ(strongest->color.a, 0.8f) << "a new particle has the start colour";
  // Alpha falls linearly over the lifetime: 1 - 0.125 / 0.5 = 0.75 of the start alpha.
  EXPECT_FLOAT_EQ(faintest->color.a, 0.8f * 0.75f) << "one an eighth of a second old has faded by a quarter";
  EXPECT_EQ(faintest->color.r, 1);
  frames(1);
  EXPECT_LE(p.particleCount(), living) << "no new particles after stop";
  // Five frames since stop make 0.625 s, more than the 0.5 s lifetime, so even the youngest are
  // gone.
  frames(4);
  EXPECT_EQ(p.particleCount(), 0u);
}

TEST_F(ParticleTest, SwitchingOffClearsAndPlayOnStartPlaysAgainWhenSwitchedOn) {
  ParticleSystem& p = emitter();
  p.burst = 3;
  p.playOnStart = true;
  frames(1);
  EXPECT_EQ(p.particleCount(), 3u);
  p.gameObject().setActive(false);
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_FALSE(p.isPlaying());
  p.gameObject().setActive(true);
  EXPECT_EQ(p.particleCount(), 3u);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto positions = [this] {
    // Reseeding on every call is what makes the two bursts alike; otherwise the second would carry
    // on the random sequence.
    eng::Random::seed(7);
    ParticleSystem& p = emitter();
    p.burst = 5;
    p.play();
    frames(1);
    return p.bounds().extents;
  };
  eng::Vec2 first = positions(), second = positions();
  EXPECT_EQ(first, second);
  // Rules out a match between two bursts that never left their origin.
  EXPECT_GT(first.x, 0.15f) << "the burst spread out";
}

}  // namespace
}  // namespace animtest
