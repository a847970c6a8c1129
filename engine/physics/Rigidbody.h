#pragma once
// Rigidbody: makes an object's colliders a simulated body. Objects without one still report contacts
// (see PhysicsWorld.h for what each type does).
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody : public Component {
 public:
  // Dynamic: moved by the simulation (gravity, pushes) unless freezePosition. Kinematic: moved by its transform
  // and by `velocity`. Static: moved by its transform only. All three report contacts with everything.
  enum class BodyType { Dynamic, Kinematic, Static };
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  bool freezePosition = false;  // the simulation never moves it (the transform still may)
  Vec2 velocity;                // world units per second; written back after each step while simulated

  void onEnable() override;
  void onDisable() override;
};

template <class E>
struct EnumNames;
// Scene files name the body type "Dynamic", "Kinematic" or "Static".
template <>
struct EnumNames<Rigidbody::BodyType> {
  static std::vector<std::pair<const char*, Rigidbody::BodyType>> names();
};

}  // namespace eng
