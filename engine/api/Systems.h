#pragma once
// How game code reaches the engine's systems: by type, the one the engine runs now (core/Running.h), the same
// way the engine's own modules reach each other. Never through the engine object.
//
//   eng::system<eng::SceneManager>().find("EventSystem");          // the running one; throws without an engine
//   if (eng::Platform* p = eng::Running<eng::Platform>::get()) ...  // nullptr while no engine runs
//
// The systems: SceneManager, Assets, Settings, Platform, Input, PhysicsWorld, TweenManager, AnimationSystem,
// AudioSystem, Renderer, UiSystem, SequenceScheduler, Lifecycle (include the module's header of the API for
// the class itself). Also here: destroying objects and components (eng::destroy, at the end of the frame).
// Part of the public engine API (engine/api/): game code includes only these headers.
#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/Running.h"

namespace eng {

// The running system of type T. Throws std::logic_error while none runs (no engine, or one going away).
template <class T>
T& system() {
  if (T* running = Running<T>::get()) return *running;
  throw std::logic_error("no engine");
}

}  // namespace eng
