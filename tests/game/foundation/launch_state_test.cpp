// Every engine starts as a fresh launch, also the second one in a process (the layout test plays a script a
// case): the class-wide state one engine left behind (a loading-screen count that would bring an advert, the
// friends' places, the open activities, a world lock) is back to its launch values in the next.
#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/Engine.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/LoadingRoute.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/world/CameraController.h"
#include "game/world/FriendsRegister.h"
#include "game/world/ItemMover.h"

namespace {

eng::EngineConfig bare() {
  eng::EngineConfig c;
  c.loadSceneList = false;
  return c;
}

TEST(LaunchState, ANewEngineStartsWhereALaunchDoes) {
  struct Case {
    const char* what;
    std::function<void()> leave;
    std::function<bool()> fresh;
  };
  const Case cases[] = {
      {"the game-wide state",
       [] {
         vet::GameManager::Instance().SelectedLevel = 14;
         vet::GameManager::Instance().ForUI = true;
       },
       [] { return vet::GameManager::Instance().SelectedLevel == 0 && !vet::GameManager::Instance().ForUI; }},
      {"the loading screen's visits", [] { vet::LoadingMenuScene::AdsCounter = 1; },
       [] { return vet::LoadingMenuScene::AdsCounter == 0; }},
      {"the loading screen's next scene", [] { vet::LoadingRoute::next = "Kitchen"; },
       [] { return vet::LoadingRoute::next.empty(); }},
      {"the friends' places", [] { vet::FriendsRegister::friends()["Lion"].inBar = false; },
       [] { return vet::FriendsRegister::friends().empty(); }},
      {"the world's locks",
       [] {
         vet::ItemMover::stop = true;
         vet::CameraController::stop = true;
       },
       [] { return !vet::ItemMover::stop && !vet::CameraController::stop; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      eng::Engine first(bare());
      c.leave();
    }
    eng::Engine second(bare());
    EXPECT_TRUE(c.fresh());
  }
}

}  // namespace
