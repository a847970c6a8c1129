/*
 * Turns a finished activity's number into GameManager's two progress values and leads back to the
 * selection screen, either at once or after a delay that lets the button's sound be heard.
 */
#include "game/shell/ActivityEnd.h"

#include <algorithm>

#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/LoadingMenuScene.h"

namespace vet {
namespace {

eng::Sequence leaveAfterDelay() {
  co_await eng::WaitSeconds{ActivityEnd::kLeaveDelay};
  ActivityEnd::BackToHub();
}

}  // namespace

void ActivityEnd::WriteProgress(Activity finished) {
  const int k = Code(finished);
  GameManager& game = GameManager::Instance();
  // Finishing activity 3 gives 4 in both values; finishing 14 holds SelectedLevel at 14 while
  // addcount reaches 15.
  game.SelectedLevel = std::min(k + 1, kActivityCount - 1);
  game.addcount = k + 1;
}

void ActivityEnd::WriteRunningProgress() {
  const int k = GameManager::Instance().CatergorySelection;
  if (k >= 0 && k < kActivityCount) WriteProgress(static_cast<Activity>(k));
}

void ActivityEnd::BackToHub() { LoadingMenuScene::GoTo(kHubScene); }

void ActivityEnd::Leave(eng::Component& owner) {
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  owner.startSequence(leaveAfterDelay());
}

}  // namespace vet
