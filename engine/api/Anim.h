#pragma once
// The engine's anim module as game code sees it: clips, the animator, the named-clip player, particles, joint chains.
// Part of the public engine API (engine/api/): game code includes only these headers.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IkChain.h"
#include "engine/anim/ParticleSystem.h"
