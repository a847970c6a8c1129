#pragma once
// Rigidbody: makes an object's colliders a simulated body. Objects without one still report contacts
// (see PhysicsWorld.h).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  bool freezePosition = false;  // the simulation never moves it (the transform still may)
  Vec2 velocity;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
