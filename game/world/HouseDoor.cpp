/*
 * Answers a press by disabling the button, playing a sound and loading the scene after a delay.
 */
#include "game/world/HouseDoor.h"

#include "engine/api/Content.h"
#include "game/foundation/LoadingRoute.h"
#include "game/foundation/SoundManager.h"

namespace vet {

ENG_COMPONENT(HouseDoor) {
  t.field("houseButton", &HouseDoor::houseButton);
  t.field("sceneName", &HouseDoor::sceneName);
  t.op("GoIn", &HouseDoor::GoIn);
}

void HouseDoor::GoIn() {
  // Done before the wait, so a second click cannot start a second sequence.
  if (houseButton) houseButton->interactable = false;
  SoundManager::Effect(&SoundManager::PlayGamesound);
  startSequence(wait());
}

eng::Sequence HouseDoor::wait() {
  co_await eng::WaitSeconds{kDelay};
  LoadingRoute::GoTo(sceneName);
}

}  // namespace vet
