#include "game/shell/BackButtonScript.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(BackButtonScript) {
  t.leavesScene();
  t.field("goToSceneName", &BackButtonScript::goToSceneName);
  t.field("stop", &BackButtonScript::stop);
}

void BackButtonScript::onUpdate() {
  if (stop || !eng::system<eng::Input>().keyDown(eng::Key::Escape)) return;
  stop = true;
  // The back key also works while the settings pop-up has the game stopped; the next scene must not start
  // stopped, nor with the pop-up's input lock still set.
  GameManager::Instance().ForUI = false;
  eng::Time::setTimeScale(1);
  eng::system<eng::SceneManager>().loadAsync(goToSceneName);
}

}  // namespace vet
