#pragma once
// ParticleSystem: a simple emitter drawn with a sprite. play() starts an emission cycle of `duration`
// seconds: `burst` particles at once, then `rate` particles a second; a looping system starts a new cycle
// (with its burst) at the end of each one, a non-looping one stops emitting. Each particle lives `lifetime`
// seconds, starts at the object's world position and moves at `speed` units a second in a random direction
// within `spread` degrees around `direction` (degrees, 90 = up), pulled down by `gravity` (units/s²); it is a
// `startSize` square tinted `startColor` whose alpha fades to 0 over its life. Particles move in world space:
// moving the emitter leaves the living ones where they are. The random stream is the engine's seeded one.
//
// isPlaying() is true while a cycle emits; stop() ends emission and lets the living particles fade out.
// Switching the component or its object off stops it and clears its particles; switched on again, a
// playOnStart system plays again. Advanced with game time by the AnimationSystem.
#include <memory>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleSystem : public Renderable {
 public:
  std::shared_ptr<Sprite> sprite;  // none: plain coloured squares
  Color startColor{1, 1, 1, 1};
  float duration = 1;
  bool loop = false;
  bool playOnStart = false;
  float rate = 20;
  int burst = 0;
  float lifetime = 0.8f;
  float speed = 2;
  float direction = 90;
  float spread = 360;
  float gravity = 0;
  float startSize = 0.3f;  // world units
  int maxParticles = 500;  // emission pauses while this many live

  // Starts a new emission cycle (also while one runs); living particles stay.
  void play();
  void stop();  // no new particles; the living ones fade out
  void clear();  // removes the living particles
  bool isPlaying() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }

  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void advance(float dt);
  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime;
  };
  void emit(int count);
  void moveParticles(float dt);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool started_ = false;
  float elapsed_ = 0;
  float emitDebt_ = 0;
};

}  // namespace eng
