#pragma once
// RewardedVideo: a rewarded advert on its own, apart from the ad service. The first one to start in the run
// loads one rewarded advert of the SDK's test unit, 1 s later; every RewardedVideo shows that advert and logs
// the reward by the screen it was shown from. The advert and its handlers are class-wide: they never refer to
// a component, so they outlive the scene of the one that loaded them safely.
#include <memory>
#include <string>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"

namespace vet {

enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

class RewardedVideo : public eng::Component {
 public:
  ActiveScene activeScene = ActiveScene::MainMenu;

  static bool started;                              // one has started in this run
  static std::string adUnitId;                      // the SDK's test rewarded unit (content/platform.json)
  static std::shared_ptr<eng::RewardedAd> rewardedAd;
  static ActiveScene shownFrom;                     // the screen of the last show, for the reward's log line

  void onStart() override;

  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();

  // "MM", "SS", "LS" or "GP".
  static const char* sceneCode(ActiveScene scene);
};

}  // namespace vet

template <>
struct eng::EnumNames<vet::ActiveScene> {
  static std::vector<std::pair<const char*, vet::ActiveScene>> names() {
    return {{"MainMenu", vet::ActiveScene::MainMenu},
            {"Selection", vet::ActiveScene::Selection},
            {"Level", vet::ActiveScene::Level},
            {"Gameplay", vet::ActiveScene::Gameplay}};
  }
};
