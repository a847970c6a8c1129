#pragma once
// The engine's input module as game code sees it: touches, the primary pointer, the back key.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/input/Input.h"
