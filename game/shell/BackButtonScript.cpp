#include "game/shell/BackButtonScript.h"

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace vet {

ENG_COMPONENT(BackButtonScript) {
  t.field("goToSceneName", &BackButtonScript::goToSceneName);
  t.field("stop", &BackButtonScript::stop);
}

void BackButtonScript::onUpdate() {
  if (stop || !eng::Input::get().keyDown(eng::Key::Escape)) return;
  stop = true;
  eng::Engine::get().scenes().loadAsync(goToSceneName);
}

}  // namespace vet
