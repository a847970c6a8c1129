#pragma once
// The engine's physics module as game code sees it: colliders, bodies, the physics world's queries.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
