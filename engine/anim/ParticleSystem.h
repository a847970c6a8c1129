#pragma once
// ParticleSystem: a simple emitter drawn with a sprite. Emits `rate` particles a second for `duration`
// seconds (again and again when looping) plus `burst` at each start, each living `lifetime` seconds, moving at
// `speed` units a second in a random direction within `spread` degrees around `direction` (degrees, 90 = up),
// pulled by `gravity`, fading out over its life. The random stream is the engine's seeded one.
#include <memory>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace eng {

class ParticleSystem : public Renderable {
 public:
  std::shared_ptr<Sprite> sprite;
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

  void play();
  void stop();  // no new particles; the living ones fade out
  bool isPlaying() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }

  void onStart() override;
  void advance(float dt);
  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime;
  };
  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;
  float emitDebt_ = 0;
};

}  // namespace eng
