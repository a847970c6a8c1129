#pragma once
// Fixture of the layer check: a core header that includes a higher module.
#include "engine/ui/Fine.h"
