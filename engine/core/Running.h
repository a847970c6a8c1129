#pragma once
// Running<T>: the one running instance of a module's system (the physics world, the tween manager, ...).
//
// The engine object at the top builds each system and keeps a Running<T> for it while it lives; code in any
// module reaches a system through its own type, never up through the engine object:
//   if (PhysicsWorld* world = Running<PhysicsWorld>::get()) world->add(*this);
// get() is nullptr while no engine runs (a component made in a test without one) and after the engine has
// begun to go: callers skip their bookkeeping then. Installs nest: the one made last is current, and the one
// before it comes back when it goes.
#include <utility>

namespace eng {

template <class T>
class Running {
 public:
  static T* get() { return current_; }

  explicit Running(T& system) : previous_(std::exchange(current_, &system)) {}
  ~Running() { current_ = previous_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  static inline T* current_ = nullptr;
  T* previous_;
};

}  // namespace eng
