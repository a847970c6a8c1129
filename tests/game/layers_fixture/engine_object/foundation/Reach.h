#pragma once
// Fixture of the game's layer check: a system reached by its type (allowed), then through the engine object.
#include "engine/api/Core.h"
#include "engine/api/Systems.h"

inline void reach() {
  eng::system<eng::SceneManager>().find("EventSystem");
  eng::Engine::get().scenes().find("EventSystem");
}
