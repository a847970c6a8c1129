#include <gtest/gtest.h>

#include "engine/core/Running.h"
#include "engine/runtime/Engine.h"

namespace {

// Lower modules reach their systems only through Running<T>: while an engine lives each is its own, and once it
// has gone none is left for a component that outlives it.
TEST(EngineLifetime, EachModulesSystemIsTheRunningOneWhileTheEngineLivesAndNoneAfter) {
  {
    eng::EngineConfig config;
    config.loadSceneList = false;
    eng::Engine engine(config);
    engine.frame();
    EXPECT_EQ(eng::Running<eng::PhysicsWorld>::get(), &engine.physics());
    EXPECT_EQ(eng::Running<eng::TweenManager>::get(), &engine.tweens());
    EXPECT_EQ(eng::Running<eng::Input>::get(), &engine.input());
    EXPECT_EQ(eng::Running<eng::Settings>::get(), &engine.settings());
    EXPECT_EQ(eng::Running<eng::SceneManager>::get(), &engine.scenes());
  }
  EXPECT_EQ(eng::Running<eng::PhysicsWorld>::get(), nullptr);
  EXPECT_EQ(eng::Running<eng::TweenManager>::get(), nullptr);
  EXPECT_EQ(eng::Running<eng::Input>::get(), nullptr);
  EXPECT_EQ(eng::Running<eng::Settings>::get(), nullptr);
  EXPECT_EQ(eng::Running<eng::SceneManager>::get(), nullptr);
}

}  // namespace
