/*
 * Ties a button to a scene number: onStart binds the click to clickMe by its registered op name,
 * and clickMe hands the number to the Loading screen.
 */
#include "game/shell/LoadNextScene.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/Loading.h"

namespace vet {

ENG_COMPONENT(LoadNextScene) {
  t.field("SceneToLoad", &LoadNextScene::SceneToLoad);
  t.field("IsSetting", &LoadNextScene::IsSetting);
  t.op("clickMe", &LoadNextScene::clickMe);
}

void LoadNextScene::onStart() {
  myButton = gameObject().getComponent<eng::Button>();
  if (myButton) myButton->addClick(*this, "clickMe");
}

void LoadNextScene::clickMe() {
  // Stored before the scene change; the selection screen reads SelectedLevel to open its buttons.
  if (IsSetting) GameManager::Instance().SelectedLevel = SceneToLoad;
  SoundManager::Effect(&SoundManager::SelectClick);
  Loading::LoadingScene(SceneToLoad);
}

}  // namespace vet
