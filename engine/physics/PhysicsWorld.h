#pragma once
// PhysicsWorld: the Box2D world behind colliders and bodies.
namespace eng {

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  // One fixed step of `dt` seconds: colliders follow their objects, the world steps, contacts are reported.
  void step(float dt);
};

}  // namespace eng
