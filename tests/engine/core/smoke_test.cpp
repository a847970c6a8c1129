#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Smoke, EngineStarts) { eng::EngineConfig c; c.loadSceneList = false; eng::Engine e(c); e.frame(); }
