/*
 * Emits short-lived particles in world space, moves them and draws each as a fading square. play()
 * opens a cycle with a burst; advance() then ages the existing particles, adds new ones at the set
 * rate and either begins the next cycle or stops emitting, while particles already out live on.
 * bounds() and submit() only read the particle list.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace eng {

ENG_COMPONENT(ParticleSystem) {
  t.field("sprite", &ParticleSystem::sprite);
  t.field("startColor", &ParticleSystem::startColor);
  t.field("duration", &ParticleSystem::duration, 0.0f, 3600.0f);
  t.field("loop", &ParticleSystem::loop);
  t.field("playOnStart", &ParticleSystem::playOnStart);
  t.field("rate", &ParticleSystem::rate, 0.0f, 10000.0f);
  t.field("burst", &ParticleSystem::burst, 0, 10000);
  t.field("lifetime", &ParticleSystem::lifetime, 0.0f, 60.0f);
  t.field("speed", &ParticleSystem::speed);
  t.field("direction", &ParticleSystem::direction);
  t.field("spread", &ParticleSystem::spread);
  t.field("gravity", &ParticleSystem::gravity);
  t.field("startSize", &ParticleSystem::startSize);
  t.field("maxParticles", &ParticleSystem::maxParticles, 0, 10000);
  // The fields every renderable has, under the names the sprite renderer uses.
  t.field("sortingLayer", static_cast<std::string ParticleSystem::*>(&Renderable::sortingLayerName));
  t.field("sortingOrder", static_cast<int ParticleSystem::*>(&Renderable::sortingOrder));
}

void ParticleSystem::play() {
  playing_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
  emit(burst);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::onEnable() {
  // Before onStart has run, the first play() is left to it, so that one start does not emit two
  // bursts.
  if (started_ && playOnStart) play();
}

void ParticleSystem::onStart() {
  started_ = true;
  if (playOnStart) play();
}

void ParticleSystem::onDisable() {
  stop();
  clear();
}

void ParticleSystem::emit(int count) {
  const Vec2 origin = gameObject().position().xy();
  const float life = std::max(lifetime, 0.0f);
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float angle = (direction + Random::range(-spread / 2, spread / 2)) * kDegToRad;
    particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0, life});
  }
}

void ParticleSystem::moveParticles(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::advance(float dt) {
  if (dt <= 0) return;
  // Existing particles move first, so those emitted below keep their origin and age 0 until the
  // next advance.
  moveParticles(dt);
  if (!playing_) return;
  elapsed_ += dt;
  float emitting = dt;
  if (elapsed_ >= duration) {
    // The part of this frame that belongs to the cycle that just ended.
    emitting = std::max(dt - (elapsed_ - duration), 0.0f);
  }
  emitDebt_ += std::max(rate, 0.0f) * emitting;
  // The fraction is carried over: a rate of 10 at dt 0.05 adds 0.5 a frame, so one particle comes
  // out every second frame instead of none.
  int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  emit(due);
  if (elapsed_ < duration) return;
  if (loop && duration > 0) {
    // A step longer than the cycle keeps only the remainder: elapsed_ 2.5 with duration 1 leaves
    // 0.5, and one burst follows, not one per skipped cycle. The remainder's share of the rate
    // waits in emitDebt_ for the next advance.
    elapsed_ = std::fmod(elapsed_ - duration, duration);
    emitDebt_ += std::max(rate, 0.0f) * elapsed_;
    emit(burst);
  } else {
    playing_ = false;
  }
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {gameObject().position().xy(), {0, 0}};
  Vec2 lo = particles_.front().position, hi = lo;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
    hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
  }
  Vec2 half{startSize / 2, startSize / 2};
  // Centre and half extents: particles at x 0 and 4 with size 1 give 2 and 2.5.
  return {(lo + hi) / 2, (hi - lo) / 2 + half};
}

void ParticleSystem::submit(DrawList& out, const Camera& camera) {
  Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (texture && sprite->region.w > 0 && sprite->region.h > 0) {
    const Vec2 sheet = sprite->sheet();
    const float tw = sheet.x, th = sheet.y;
    // A region at x 32, 16 wide, on a sheet 64 wide spans u 0.5 to 0.75.
    u0 = static_cast<float>(sprite->region.x) / tw;
    u1 = static_cast<float>(sprite->region.x + sprite->region.w) / tw;
    v0 = static_cast<float>(sprite->region.y) / th;
    v1 = static_cast<float>(sprite->region.y + sprite->region.h) / th;
  }
  const float half = startSize / 2;
  for (const Particle& p : particles_) {
    Color c = startColor;
    // Alpha falls linearly with age: age 1 of lifetime 4 keeps 0.75 of the start alpha. A zero
    // lifetime gives 0 without dividing.
    c.a *= p.lifetime > 0 ? std::max(1 - p.age / p.lifetime, 0.0f) : 0.0f;
    Vec3 center = p.position;
    Vertex corners[4] = {{camera.toDrawSpace(center + Vec3{-half, half}), c, {u0, v0}},
                         {camera.toDrawSpace(center + Vec3{half, half}), c, {u1, v0}},
                         {camera.toDrawSpace(center + Vec3{half, -half}), c, {u1, v1}},
                         {camera.toDrawSpace(center + Vec3{-half, -half}), c, {u0, v1}}};
    out.quad(texture, corners);
  }
}

}  // namespace eng
