#pragma once
// The engine's core module as game code sees it: objects and components, handles, events, sequences, time, random
// numbers, the log, layers, scenes.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
