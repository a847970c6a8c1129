#pragma once
// Fixture of the game's layer check: world includes foundation (allowed) and gadgets, a folder above it.
#include "game/foundation/Base.h"
#include "game/gadgets/Above.h"
