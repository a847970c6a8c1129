#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// Heavy enough that a simulated body meeting a transform-driven one moves as if it hit a wall.
constexpr float kDrivenMass = 1e6f;
// Below this half extent a box has no area; it gets no fixture and touches nothing.
constexpr float kMinHalfExtent = 1e-4f;
constexpr float kFriction = 0.4f;
// Box2D asserts on a position, angle or box that is not finite, and its tree on bounds that overflow. A
// scene file's numbers are checked, but transforms compound (a child of a scaled child), so whatever is
// handed to Box2D is kept within these: a box larger, or centred farther, gets no fixture; a body farther
// away stands at the edge of this range; an angle that is no number is 0.
constexpr float kMaxHalfExtent = 1e5f;  // world units
constexpr float kMaxCoordinate = 1e6f;  // world units, each of x and y

// A box Box2D can hold: each half extent within [kMinHalfExtent, kMaxHalfExtent], its centre in range.
bool usable(Vec2 center, Vec2 half) {
  auto within = [](float v, float low, float high) { return v >= low && v <= high; };  // false for NaN
  return within(half.x, kMinHalfExtent, kMaxHalfExtent) && within(half.y, kMinHalfExtent, kMaxHalfExtent) &&
         within(center.x, -kMaxCoordinate, kMaxCoordinate) && within(center.y, -kMaxCoordinate, kMaxCoordinate);
}

b2Vec2 placeable(Vec2 p) {
  auto coordinate = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -kMaxCoordinate, kMaxCoordinate); };
  return {coordinate(p.x), coordinate(p.y)};
}

float placeableAngle(float radians) { return std::isfinite(radians) ? radians : 0.0f; }

}  // namespace

PhysicsBody::PhysicsBody(b2World& world, GameObject& object) : object_(&object), world_(world) {
  b2BodyDef def;
  def.type = b2_dynamicBody;  // the only type that reports contacts with every other body
  def.position = placeable(object.position().xy());
  def.angle = placeableAngle(object.rotation() * kDegToRad);
  def.gravityScale = 0;
  def.fixedRotation = true;
  def.allowSleep = false;  // a sleeping pair would never see a teleport end their contact
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world_.CreateBody(&def);
}

PhysicsBody::~PhysicsBody() {
  // Colliders may outlive the body, so their fixture pointers are cleared before DestroyBody frees
  // the fixtures.
  for (Attached& a : colliders_) {
    a.collider->fixture_ = nullptr;
    a.collider->physicsId_ = 0;
  }
  world_.DestroyBody(body_);
}

bool PhysicsBody::related(const PhysicsBody& other) const {
  for (const GameObject* o = object_->parent(); o; o = o->parent())
    if (o == other.object_) return true;
  for (const GameObject* o = other.object_->parent(); o; o = o->parent())
    if (o == object_) return true;
  return false;
}

void PhysicsBody::addCollider(Collider& collider) {
  colliders_.push_back({&collider, {}});
  rebuildFixture(colliders_.back(), shapeOf(collider));
}

void PhysicsBody::removeCollider(Collider& collider) {
  destroyFixture(collider);
  std::erase_if(colliders_, [&](const Attached& a) { return a.collider == &collider; });
}

void PhysicsBody::setRigidbody(Rigidbody* rigidbody) { rigidbody_ = rigidbody; }

PhysicsBody::Shape PhysicsBody::shapeOf(const Collider& collider) {
  OrientedBox box = collider.localBox();
  return {box.center, box.half, collider.isTrigger};
}

void PhysicsBody::rebuildFixture(Attached& attached, const Shape& shape) {
  destroyFixture(*attached.collider);
  attached.shape = shape;
  if (!usable(shape.center, shape.half)) return;
  b2PolygonShape polygon;
  polygon.SetAsBox(shape.half.x, shape.half.y, {shape.center.x, shape.center.y}, 0);
  b2FixtureDef def;
  def.shape = &polygon;
  def.isSensor = shape.sensor;
  def.density = driven_ ? 0.0f : 1.0f;
  def.friction = kFriction;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(attached.collider);
  attached.collider->fixture_ = body_->CreateFixture(&def);
  massDirty_ = true;
}

void PhysicsBody::destroyFixture(Collider& collider) {
  if (!collider.fixture_) return;
  body_->DestroyFixture(collider.fixture_);
  collider.fixture_ = nullptr;
  massDirty_ = true;
}

void PhysicsBody::applySettings() {
  const Rigidbody* rb = rigidbody_;
  bool simulated = rb && rb->bodyType == Rigidbody::BodyType::Dynamic && !rb->freezePosition;
  // driven_ should be the opposite of simulated, so equal values mean the mode has changed. A new
  // body starts driven and switches here on its first sync if its Rigidbody is simulated.
  if (simulated == driven_) {
    driven_ = !simulated;
    body_->SetFixedRotation(driven_);
    // SetDensity alone does not update the body's mass; ResetMassData below does. At density 1 a 2
    // by 3 box weighs 6.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(driven_ ? 0.0f : 1.0f);
    body_->ResetMassData();
    body_->SetLinearVelocity({0, 0});
    body_->SetAngularVelocity(0);
    massDirty_ = true;
    // The written pose dates from an earlier simulated period, so placeSimulated() must take the
    // object's pose afresh.
    hasWritten_ = false;
  }
  float gravity = simulated ? rb->gravityScale : 0.0f;
  if (gravity != gravityScale_) {
    gravityScale_ = gravity;
    body_->SetGravityScale(gravity);
  }
}

void PhysicsBody::applyMass(float kilograms) {
  b2MassData mass;
  mass.mass = kilograms;
  mass.center.SetZero();
  mass.I = 0;
  body_->SetMassData(&mass);
}

void PhysicsBody::syncFromObject(float dt) {
  applySettings();
  for (Attached& a : colliders_) {
    Shape shape = shapeOf(*a.collider);
    if (!(shape == a.shape)) rebuildFixture(a, shape);
  }
  if (massDirty_) {
    if (driven_) applyMass(kDrivenMass);
    else if (body_->GetMass() <= 0) applyMass(1);  // Box2D 2.4 leaves a body without area massless: no gravity
    massDirty_ = false;
  }
  if (driven_) {
    // Kinematic velocity moves the object itself, and placeDriven() then copies the new pose:
    // velocity (3, 0) with dt 0.02 moves it by 0.06. A query passes dt 0 and moves nothing.
    if (rigidbody_ && rigidbody_->bodyType == Rigidbody::BodyType::Kinematic && dt > 0) {
      Vec2 v = rigidbody_->velocity;
      if (v.x != 0 || v.y != 0) object_->setPosition(object_->position() + Vec3{v.x * dt, v.y * dt, 0});
    }
    placeDriven();
  } else {
    placeSimulated();
  }
}

void PhysicsBody::placeDriven() {
  const b2Vec2 p = placeable(object_->position().xy());
  const float angle = placeableAngle(object_->rotation() * kDegToRad);
  const b2Vec2& at = body_->GetPosition();
  if (at.x != p.x || at.y != p.y || body_->GetAngle() != angle) body_->SetTransform(p, angle);
  body_->SetLinearVelocity({0, 0});
  body_->SetAngularVelocity(0);
}

void PhysicsBody::placeSimulated() {
  Vec2 p = object_->position().xy();
  float rotation = object_->rotation();
  if (!hasWritten_ || !(p == writtenPosition_) || rotation != writtenRotation_) {
    body_->SetTransform(placeable(p), placeableAngle(rotation * kDegToRad));
    body_->SetAwake(true);
  }
  Vec2 v = rigidbody_->velocity;
  body_->SetLinearVelocity(std::isfinite(v.x) && std::isfinite(v.y) ? b2Vec2{v.x, v.y} : b2Vec2{0, 0});
  placedPosition_ = {body_->GetPosition().x, body_->GetPosition().y};
  placedAngle_ = body_->GetAngle();
}

void PhysicsBody::writeBack() {
  // driven_ changes only in a sync, so the Rigidbody may have been detached while it still reads
  // false.
  if (driven_ || !rigidbody_) return;
  const b2Vec2& p = body_->GetPosition();
  if (p.x != placedPosition_.x || p.y != placedPosition_.y)
    object_->setPosition({p.x, p.y, object_->position().z});
  if (body_->GetAngle() != placedAngle_) object_->setRotation(body_->GetAngle() / kDegToRad);
  const b2Vec2& v = body_->GetLinearVelocity();
  rigidbody_->velocity = {v.x, v.y};
  // Read from the object rather than the body, since the next sync compares exactly and the object
  // may return slightly different values from those it was given.
  writtenPosition_ = object_->position().xy();
  writtenRotation_ = object_->rotation();
  hasWritten_ = true;
}

}  // namespace eng
