#pragma once
// Collider: a 2D shape that follows its object's transform (position, rotation and scale) every physics step.
// Contacts (begin, stay once per physics step, end) are delivered to the components of both objects, as
// collisions or, when either collider is a trigger, as triggers. See PhysicsWorld.h for the body set-up rule
// and the exact reporting rules.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/OrientedBox.h"

class b2Fixture;

namespace eng {

class Rigidbody;

class Collider : public Component {
 public:
  Vec2 offset;  // local units, before the object's scale
  bool isTrigger = false;

  ~Collider() override;

  // World-space bounds of the shape.
  virtual Bounds bounds() const = 0;
  virtual bool overlapPoint(Vec2 world) const = 0;
  // The shape in its object's frame: scale applied, position and rotation not (centre relative to the object).
  virtual OrientedBox localBox() const = 0;
  // The shape in world space, from the object's transform as it is now.
  OrientedBox worldBox() const;
  // The enabled Rigidbody on this collider's own object, or nullptr.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  b2Fixture* fixture() const { return fixture_; }  // backend
  // Registration number in the physics world (0 while not registered); query results and contact reports
  // are ordered by it, so they do not depend on memory addresses.
  std::uint64_t physicsId() const { return physicsId_; }

 protected:
  friend class PhysicsWorld;
  friend class PhysicsBody;
  b2Fixture* fixture_ = nullptr;
  std::uint64_t physicsId_ = 0;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};  // local units, before the object's scale

  Bounds bounds() const override;
  bool overlapPoint(Vec2 world) const override;
  OrientedBox localBox() const override;
};

// The data handed to contact hooks.
struct Contact {
  Collider* collider = nullptr;  // this object's collider
  Collider* other = nullptr;     // the other object's collider
  GameObject& otherObject() const { return other->gameObject(); }
};

}  // namespace eng
