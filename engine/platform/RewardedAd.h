#pragma once
// RewardedAd: a full-screen advert that earns the player a reward when watched to the end.
#include <string>

#include "engine/platform/FullScreenAd.h"

namespace eng {

struct AdReward {
  std::string type;
  int amount = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  Event<const AdReward&> earnedReward;  // raised before closed
};

}  // namespace eng
