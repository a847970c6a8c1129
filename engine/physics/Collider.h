#pragma once
// Collider: a 2D shape that follows its object's transform (position, rotation and scale) every physics step.
// Contacts (begin, stay once per physics step, end) are delivered to the components of both objects, as
// collisions or, when either collider is a trigger, as triggers. See PhysicsWorld.h for the body set-up rule.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;

namespace eng {

class Rigidbody;

class Collider : public Component {
 public:
  Vec2 offset;
  bool isTrigger = false;

  // World-space bounds of the shape.
  virtual Bounds bounds() const = 0;
  virtual bool overlapPoint(Vec2 world) const = 0;
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  b2Fixture* fixture() const { return fixture_; }  // backend

 protected:
  friend class PhysicsWorld;
  b2Fixture* fixture_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};  // local units, before the object's scale

  Bounds bounds() const override;
  bool overlapPoint(Vec2 world) const override;
};

// The data handed to contact hooks.
struct Contact {
  Collider* collider = nullptr;  // this object's collider
  Collider* other = nullptr;     // the other object's collider
  GameObject& otherObject() const { return other->gameObject(); }
};

}  // namespace eng
