#pragma once
// InterstitialAd: a full-screen advert shown between screens.
#include "engine/platform/FullScreenAd.h"

namespace eng {

class InterstitialAd : public FullScreenAd {};

}  // namespace eng
