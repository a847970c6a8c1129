#pragma once
// The engine's platform module as game code sees it: settings, the device, the ads SDK and its adverts, the
// rate prompt, the web client, the platform configuration.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/platform/AdRequest.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/BannerView.h"
#include "engine/platform/Device.h"
#include "engine/platform/InterstitialAd.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/RatePrompt.h"
#include "engine/platform/RewardedAd.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebClient.h"
