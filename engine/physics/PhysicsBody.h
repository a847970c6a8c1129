#pragma once
// PhysicsBody: the one Box2D body of an object that has colliders or a Rigidbody, and the fixtures of its
// colliders. It carries out the set-up rule written in PhysicsWorld.h: simulated or transform-driven, shapes
// rebuilt when they change, transforms copied in before a step and (simulated only) out after it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class b2Body;
class b2World;

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsBody {
 public:
  PhysicsBody(b2World& world, GameObject& object);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  GameObject& object() const { return *object_; }
  b2Body& body() const { return *body_; }
  // Moved by its transform only (see PhysicsWorld.h); false while the simulation moves it.
  bool driven() const { return driven_; }
  // True when `other` is this body's object or one of its ancestors or descendants.
  bool related(const PhysicsBody& other) const;

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void setRigidbody(Rigidbody* rigidbody);
  Rigidbody* rigidbody() const { return rigidbody_; }
  bool empty() const { return colliders_.empty() && !rigidbody_; }

  // Before a step (dt > 0) or a query (dt = 0): settings, shapes and pose from the object.
  void syncFromObject(float dt);
  // After a step: a simulated body's pose and velocity go back to the object.
  void writeBack();

 private:
  struct Shape {
    Vec2 center, half;
    bool sensor = false;
    bool operator==(const Shape&) const = default;
  };
  struct Attached {
    Collider* collider;
    Shape shape;
  };

  void applySettings();
  void applyMass(float kilograms);  // at the body's origin, no rotational inertia
  void rebuildFixture(Attached& attached, const Shape& shape);
  void destroyFixture(Collider& collider);
  void placeDriven();
  void placeSimulated();
  static Shape shapeOf(const Collider& collider);

  GameObject* object_;
  b2World& world_;
  b2Body* body_ = nullptr;
  std::vector<Attached> colliders_;
  Rigidbody* rigidbody_ = nullptr;
  bool driven_ = true;
  float gravityScale_ = 0;
  bool massDirty_ = true;
  // Where the body was put before the step, to see what the simulation changed.
  Vec2 placedPosition_;
  float placedAngle_ = 0;
  // The object's pose as last written back, to see what others changed.
  Vec2 writtenPosition_;
  float writtenRotation_ = 0;
  bool hasWritten_ = false;
};

}  // namespace eng
