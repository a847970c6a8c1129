#include "game/shell/BackButtonScript.h"

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(BackButtonScript) {
  t.leavesScene();
  t.field("goToSceneName", &BackButtonScript::goToSceneName);
  t.field("stop", &BackButtonScript::stop);
}

void BackButtonScript::onUpdate() {
  if (stop || !eng::Input::get().keyDown(eng::Key::Escape)) return;
  stop = true;
  // The back key also works while the settings pop-up has the game stopped; the next scene must not start
  // stopped, nor with the pop-up's input lock still set.
  GameManager::Instance().ForUI = false;
  eng::Time::setTimeScale(1);
  eng::Engine::get().scenes().loadAsync(goToSceneName);
}

}  // namespace vet
