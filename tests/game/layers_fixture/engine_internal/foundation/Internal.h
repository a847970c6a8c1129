#pragma once
// Fixture of the game's layer check: the engine's API (allowed) and an engine header behind it (a fault).
#include "engine/api/Core.h"
#include "engine/core/Running.h"
