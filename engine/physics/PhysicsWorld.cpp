#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Both casts are unchecked: they rely on every fixture carrying its Collider, and every body its
// PhysicsBody, in the user data.
Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
PhysicsBody* bodyOf(b2Fixture* f) { return reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer); }

// The range test comes first because shifting by a negative amount or by 32 and more is undefined.
// Layer 3 passes a mask of 8 (bit 3); layer 40 passes no mask, not even ~0u.
bool onLayers(const Collider& c, unsigned mask) {
  int layer = c.gameObject().layer();
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Ids are unique among registered colliders, so repeats of one collider end up side by side and
// unique can remove them.
void sortById(std::vector<Collider*>& colliders) {
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* a, const Collider* b) { return a->physicsId() < b->physicsId(); });
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

// Collects the colliders whose fat bounds meet an AABB and that pass `test`.
template <class Test>
class AabbQuery : public b2QueryCallback {
 public:
  explicit AabbQuery(Test test) : test_(test) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* c = colliderOf(fixture);
    if (test_(*c)) found.push_back(c);
    // True asks Box2D to go on; false would end the query at this fixture.
    return true;
  }
  std::vector<Collider*> found;

 private:
  Test test_;
};

class RayCollector : public b2RayCastCallback {
 public:
  RayCollector(Vec2 origin, unsigned mask) : origin_(origin), mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) override {
    Collider* c = colliderOf(fixture);
    // The length is computed here because Box2D's last parameter is only a fraction of the ray,
    // not a distance.
    if (onLayers(*c, mask_)) hits.push_back({c, {point.x, point.y}, (Vec2{point.x, point.y} - origin_).length()});
    return 1;  // keep going: every hit, not only the nearest
  }
  std::vector<RayHit> hits;

 private:
  Vec2 origin_;
  unsigned mask_;
};

}  // namespace

// Touch-only contacts (see PhysicsWorld.h): disabled for the step in which Box2D would resolve them.
class TouchOnlyFilter : public b2ContactListener {
 public:
  // Disabling a contact drops its impulses but leaves IsTouching true, so collectTouching still
  // finds it. Box2D enables contacts again on each update, so the test has to be repeated every
  // step.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    const PhysicsBody* a = bodyOf(contact->GetFixtureA());
    const PhysicsBody* b = bodyOf(contact->GetFixtureB());
    if ((a->driven() && b->driven()) || a->related(*b)) contact->SetEnabled(false);
  }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      filter_(std::make_unique<TouchOnlyFilter>()),
      contacts_(std::make_unique<ContactTracker>()) {
  // Box2D keeps just the raw pointer; filter_ owns the listener.
  world_->SetContactListener(filter_.get());
  // Continuous collision only guards dynamic bodies against static and kinematic ones, which are never used.
  world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
  bodies_.clear();  // before the world they live in
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

void PhysicsWorld::step(float dt) {
  syncBodies(dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  // Runs before the reports, so contact hooks see the transforms this step produced.
  for (auto& body : bodies_) body->writeBack();
  collectTouching();
  // Hooks that scale their work by the frame time see the physics step, as contact reports belong to it.
  Time::setFixedStepReporting(dt);
  contacts_->report();
  Time::setFixedStepReporting(0);
}

void PhysicsWorld::syncBodies(float dt) const {
  // Const so that queries can call it: it changes the bodies behind the pointers, not the list
  // itself.
  for (auto& body : bodies_) body->syncFromObject(dt);
}

void PhysicsWorld::syncTransforms() const { syncBodies(0); }

namespace {

// A collider destroyed during the frame (itself or its object) stops touching at once: the frame's later
// physics steps must not report it, although it goes only at the end of the frame.
bool goingAway(const Collider& c) { return c.destroyPending() || c.gameObject().destroyPending(); }

}  // namespace

void PhysicsWorld::collectTouching() {
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a contact as soon as the fat bounds overlap, so pairs that do not really touch
    // are skipped.
    if (!c->IsTouching()) continue;
    Collider* a = colliderOf(c->GetFixtureA());
    Collider* b = colliderOf(c->GetFixtureB());
    if (!goingAway(*a) && !goingAway(*b)) contacts_->noteTouching(*a, *b);
  }
}

std::size_t PhysicsWorld::contactCount() const { return contacts_->size(); }

// ---- registration

PhysicsBody* PhysicsWorld::findBody(const GameObject& object) const {
  auto it = bodyOf_.find(&object);
  return it == bodyOf_.end() ? nullptr : it->second;
}

PhysicsBody& PhysicsWorld::bodyFor(GameObject& object) {
  if (PhysicsBody* found = findBody(object)) return *found;
  // The body has its own allocation, so the raw pointers in bodyOf_ stay valid when the vector
  // grows.
  bodies_.push_back(std::make_unique<PhysicsBody>(*world_, object));
  PhysicsBody& body = *bodies_.back();
  bodyOf_[&object] = &body;
  // Picks up a Rigidbody that is already enabled, so a body first made for a collider still gets
  // its settings.
  if (Rigidbody* rb = object.getComponent<Rigidbody>(); rb && rb->enabled()) body.setRigidbody(rb);
  return body;
}

void PhysicsWorld::dropBodyIfEmpty(PhysicsBody& body) {
  if (!body.empty()) return;
  // The map entry goes first because its key is read from the body, which the next line destroys.
  // Callers must not use the reference afterwards.
  bodyOf_.erase(&body.object());
  std::erase_if(bodies_, [&](const std::unique_ptr<PhysicsBody>& b) { return b.get() == &body; });
}

void PhysicsWorld::add(Collider& collider) {
  if (collider.physicsId_) return;
  // Ids are not reused: if collider 1 of 1 and 2 is removed and added again, it becomes 3 and
  // sorts last.
  collider.physicsId_ = nextId_++;
  bodyFor(collider.gameObject()).addCollider(collider);
}

void PhysicsWorld::remove(Collider& collider) {
  std::uint64_t id = collider.physicsId_;
  if (!id) return;
  // Cleared before the reports below, so code they run finds the collider unregistered and a
  // nested remove returns at once.
  collider.physicsId_ = 0;
  if (PhysicsBody* body = findBody(collider.gameObject())) {
    body->removeCollider(collider);
    dropBodyIfEmpty(*body);
  }
  contacts_->colliderGone(id);  // last: the reports may run any code
}

void PhysicsWorld::addRigidbody(Rigidbody& rb) { bodyFor(rb.gameObject()).setRigidbody(&rb); }

void PhysicsWorld::removeRigidbody(Rigidbody& rb) {
  PhysicsBody* body = findBody(rb.gameObject());
  // Only the attached Rigidbody may detach itself; removing another one leaves the body's settings
  // alone.
  if (!body || body->rigidbody() != &rb) return;
  body->setRigidbody(nullptr);
  dropBodyIfEmpty(*body);
}

// ---- queries

std::vector<Collider*> PhysicsWorld::overlapPoint(Vec2 world, unsigned layerMask) const {
  syncTransforms();
  auto test = [&](const Collider& c) { return onLayers(c, layerMask) && c.overlapPoint(world); };
  AabbQuery<decltype(test)> query(test);
  b2AABB box;
  // Gives the point a little area for the broad search: x = 2 searches 1.999 to 2.001. The exact
  // test above decides.
  box.lowerBound.Set(world.x - 1e-3f, world.y - 1e-3f);
  box.upperBound.Set(world.x + 1e-3f, world.y + 1e-3f);
  world_->QueryAABB(&query, box);
  sortById(query.found);
  return query.found;
}

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 center, float radius, unsigned layerMask) const {
  syncTransforms();
  // A negative radius would turn the search box inside out: -1 puts its lower bound above its
  // upper one.
  radius = std::max(radius, 0.0f);
  auto test = [&](const Collider& c) { return onLayers(c, layerMask) && c.worldBox().distanceTo(center) <= radius; };
  AabbQuery<decltype(test)> query(test);
  b2AABB box;
  box.lowerBound.Set(center.x - radius - 1e-3f, center.y - radius - 1e-3f);
  box.upperBound.Set(center.x + radius + 1e-3f, center.y + radius + 1e-3f);
  world_->QueryAABB(&query, box);
  sortById(query.found);
  return query.found;
}

std::vector<Collider*> PhysicsWorld::touching(const Collider& collider) const {
  if (!collider.physicsId_) return {};
  return contacts_->touching(collider.physicsId_);
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) const {
  float length = direction.length();
  if (!(length > 0) || !(distance > 0)) return {};
  distance = std::min(distance, kMaxRayDistance);
  Vec2 end = origin + direction * (distance / length);
  // Box2D asserts on a ray of no length: one from a point so far out that a step along it rounds to nothing.
  const Vec2 along = end - origin;
  if (!(along.x * along.x + along.y * along.y > 0) || !std::isfinite(end.x) || !std::isfinite(end.y)) return {};
  RayCollector ray(origin, layerMask);
  syncTransforms();
  world_->RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
  // Box2D does not report a shape that contains the ray's origin; such a collider is hit at once.
  for (Collider* c : overlapPoint(origin, layerMask)) {
    auto same = [c](const RayHit& h) { return h.collider == c; };
    auto it = std::find_if(ray.hits.begin(), ray.hits.end(), same);
    if (it == ray.hits.end()) ray.hits.push_back({c, origin, 0});
    else *it = {c, origin, 0};
  }
  std::sort(ray.hits.begin(), ray.hits.end(), [](const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->physicsId() < b.collider->physicsId();
  });
  return ray.hits;
}

// ---- the clock

void PhysicsWorld::advance(float gameSeconds) {
  clock_ += gameSeconds;
  // The tolerance lets through a sum of frame times that rounding left just short of a step. The
  // clock may then drop slightly below 0, and that debt carries over, so no time is gained.
  while (clock_ + 1e-7 >= Time::kFixedStep) {
    clock_ -= Time::kFixedStep;
    step(Time::kFixedStep);
  }
}

}  // namespace eng
