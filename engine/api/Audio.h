#pragma once
// The engine's audio module as game code sees it: sound clips and sources.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
