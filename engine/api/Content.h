#pragma once
// The engine's content module as game code sees it: the component registry (ENG_COMPONENT), field codecs, templates,
// assets and content errors.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
