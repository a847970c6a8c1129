#pragma once
// Fixture of the game's layer check: vettools includes ads, a folder of its own level.
#include "game/ads/Peer.h"
