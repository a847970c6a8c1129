#pragma once
// The engine's ui module as game code sees it: buttons, images, rect transforms, the UI system.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
