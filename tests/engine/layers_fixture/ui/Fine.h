#pragma once
// Fixture of the layer check: a ui header that includes core, which is allowed.
#include "engine/core/RunsUp.h"
