#pragma once
// A headless engine for tests, with an empty live scene or one built from scene-file text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace enginetest {

// Headless, with no scene list from content.
inline eng::EngineConfig headlessConfig() {
  eng::EngineConfig c;
  c.loadSceneList = false;
  return c;
}

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : engine_(headlessConfig()) {
    eng::Log::setEcho(false);
    eng::Log::clear();
    engine_.scenes().setSceneList({"Test", "Other"});
    engine_.scenes().setBuilder([this](const std::string& name) -> std::unique_ptr<eng::Scene> {
      if (sceneText_.empty() || name != "Test") return std::make_unique<eng::Scene>(name);
      return eng::SceneLoader::fromText(engine_.assets(), sceneText_, "test.json", name);
    });
  }

  // The active scene, live; built from `text` when given, else empty.
  eng::Scene& loadScene(const std::string& text = "") {
    sceneText_ = text;
    engine_.scenes().loadNow("Test");
    return *engine_.scenes().active();
  }

  eng::GameObject& object(const std::string& name) {
    if (!engine_.scenes().active()) loadScene();
    return *engine_.scenes().active()->createObject(name);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_.frame();
  }

  eng::Engine engine_;
  std::string sceneText_;
};

}  // namespace enginetest
