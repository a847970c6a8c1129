/*
 * Passes if an engine without a scene list survives one frame.
 */
#include <gtest/gtest.h>
#include "engine/runtime/Engine.h"
TEST(Smoke, EngineStarts) { eng::EngineConfig c; c.loadSceneList = false; eng::Engine e(c); e.frame(); }
