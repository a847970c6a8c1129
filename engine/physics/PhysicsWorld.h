#pragma once
// PhysicsWorld: the Box2D 2.4 world behind colliders and bodies, and the physics queries.
//
// Body set-up (why every object reports contacts however it is moved: by its transform, a tween or a drag):
//   * An object with at least one enabled collider, or with an enabled Rigidbody, has exactly one Box2D body.
//     All its colliders are fixtures of that body, so the colliders of one object never touch each other.
//     Colliders on child objects belong to the child's own body.
//   * Every body is a Box2D *dynamic* body. Box2D reports no contacts between kinematic and static bodies, so
//     those types are never used internally, whatever the Rigidbody says.
//   * Simulated body: an enabled Rigidbody of type Dynamic without freezePosition. Gravity scale from the
//     Rigidbody, free rotation, density 1. After each step the simulation writes position, rotation and
//     velocity back to the object; a transform written by anyone else since then teleports the body
//     (SetTransform, woken) before the next step.
//   * Transform-driven body: every other object (no Rigidbody, a disabled one, Kinematic, Static, or a frozen
//     position). Gravity scale 0, fixed rotation, a very large mass (simulated bodies bounce off it as off a
//     wall), never asleep. Before each step it is placed where its transform is (SetTransform) with zero
//     velocity. A Kinematic Rigidbody's velocity first moves the transform by velocity * dt.
//   * Touch-only: two transform-driven bodies never push each other. Their contacts are still collisions
//     (isTrigger false) but are disabled in Box2D's PreSolve, so they have no effect. For the same reason no
//     object pushes its own ancestors or descendants.
//   * Triggers are Box2D sensors.
//   * Shapes follow the transform: before each step, and before each query, every body is placed from its
//     object, and a collider's fixture is rebuilt when its size, offset or trigger flag or the object's world
//     scale changed. A box is size * |scale| large, its offset is scaled too (a negative scale mirrors it).
//   * Box2D keeps a skin of about 0.01 units around each box: boxes count as touching when closer than about
//     0.02 units. The queries below use the exact boxes.
//   * Box2D asserts (aborts, in a release build too) on a position, angle or box that is not finite, and on
//     bounds that overflow. Transforms compound past any range a scene file is checked against, so a body
//     stands at most 1e6 units out (a farther object's body waits at the edge), an angle that is no number
//     is 0, and a box with a half extent over 1e5 units or a centre over 1e6 out gets no fixture: it touches
//     nothing (PhysicsBody). A ray too short to have a length in floats hits nothing.
//
// Contact reports are made after Box2D's Step, never from its callbacks (the world is locked there): the
// touching contacts are read from the world and compared with those of the previous step.
//   * begin on the first step two colliders touch; stay on each later step while they touch (not on the begin
//     step); end on the first step they no longer touch. A collider moved, teleported or enabled during a
//     frame shows its new contacts, and the contacts it left, at the next physics step.
//   * Trigger reports (onTrigger*) when either collider is a trigger, collision reports (onCollision*)
//     otherwise. Changing isTrigger while touching ends the old kind and begins the new one.
//   * Order within a step: all ends, then all begins, then all stays; within each, by the pair's physicsIds.
//     A report goes first to the object of the lower physicsId, then to the other; on each object to every
//     enabled component of an active object, in component order. Objects pending destruction get nothing.
//     Contact.collider is the receiving object's collider, Contact.other the other one.
//   * Disabling or destroying a collider (also by switching off or destroying its object, or unloading its
//     scene) ends its contacts at once, from inside its onDisable: it is unregistered first, then each side that got the begin gets the
//     end, while both colliders still exist. Its own object gets them only while its other components are
//     still active and it is not being destroyed. Box2D's EndContact, which fires while fixtures are
//     destroyed, is not used at all.
//
// Queries see enabled colliders on active objects, triggers included, at their objects' current transforms.
// Results are in physicsId order (the order in which the colliders were enabled) unless stated otherwise.
// layerMask: bit i selects physics layer i (GameObject::layer() of the collider's object).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace eng {

class Collider;
class GameObject;
class PhysicsBody;
class Rigidbody;
class ContactTracker;
class TouchOnlyFilter;

struct RayHit {
  Collider* collider = nullptr;
  Vec2 point;
  float distance = 0;
};

class PhysicsWorld {
 public:
  // Longest ray that raycastAll casts; longer (or infinite) distances are cut to it.
  static constexpr float kMaxRayDistance = 10000;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step of `dt` seconds: colliders follow their objects, the world steps, then contacts are
  // reported to components (never from inside Box2D's callbacks).
  void step(float dt);
  // Frame step 2: adds `gameSeconds` to the time not yet simulated and runs as many fixed steps of
  // Time::kFixedStep as it holds; the rest waits for the next frame. A new world starts at 0.
  void advance(float gameSeconds);

  Vec2 gravity() const;
  void setGravity(Vec2 g);  // default (0, -9.81)

  // ---- queries (layerMask: bit i = physics layer i)
  std::vector<Collider*> overlapPoint(Vec2 world, unsigned layerMask = ~0u) const;
  std::vector<Collider*> overlapCircle(Vec2 center, float radius, unsigned layerMask = ~0u) const;
  // The colliders in contact with `collider` at the last physics step (as reported: begun and not ended).
  std::vector<Collider*> touching(const Collider& collider) const;
  // Every hit of the ray within `distance`, nearest first (ties in physicsId order). A ray that starts inside a
  // collider hits it at distance 0, at the origin.
  std::vector<RayHit> raycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = ~0u) const;

  // Places every body where its object is now (steps and queries do it themselves).
  void syncTransforms() const;
  // Number of bodies and of touching contacts (diagnostics and benchmarks).
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t contactCount() const;

  // Backend, for colliders.
  void add(Collider& collider);
  void remove(Collider& collider);
  // Backend, for Rigidbody.
  void addRigidbody(Rigidbody& body);
  void removeRigidbody(Rigidbody& body);

 private:
  PhysicsBody& bodyFor(GameObject& object);
  PhysicsBody* findBody(const GameObject& object) const;
  void dropBodyIfEmpty(PhysicsBody& body);
  void syncBodies(float dt) const;
  void collectTouching();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<TouchOnlyFilter> filter_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // creation order: steps are reproducible
  std::unordered_map<const GameObject*, PhysicsBody*> bodyOf_;
  std::uint64_t nextId_ = 1;
  double clock_ = 0;  // game seconds not yet simulated by a fixed step
};

}  // namespace eng
