#pragma once
// The engine's tween module as game code sees it: tweens and easing.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/tween/Tween.h"
