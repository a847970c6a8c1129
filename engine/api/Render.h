#pragma once
// The engine's render module as game code sees it: camera, sprites, lines, meshes and mesh colliders, textures, the
// renderer.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
