#pragma once
// A headless engine with one empty live scene and a scratch content folder that tests write clips into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Assets.h"
#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace animtest {

inline std::string scratchFolder() {
  eng::Log::setEcho(false);  // before the engine starts: it warns about the missing platform file
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  auto dir = std::filesystem::temp_directory_path() / ("vetgame-anim-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

inline eng::EngineConfig headless(const std::string& contentDir) {
  eng::EngineConfig c;
  c.loadSceneList = false;
  c.contentDir = contentDir;
  return c;
}

class AnimWorld : public ::testing::Test {
 protected:
  AnimWorld() : content_(scratchFolder()), engine_(headless(content_)) {
    eng::Log::clear();
    engine_.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine_.scenes().loadNow("Test");
  }
  ~AnimWorld() override { std::filesystem::remove_all(content_); }

  void write(const std::string& path, const std::string& text) {
    auto file = std::filesystem::path(content_) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Writes the clip file and loads it as an asset.
  std::shared_ptr<eng::AnimationClip> clip(const std::string& path, const std::string& text) {
    write(path, text);
    std::string error;
    auto c = engine_.assets().get<eng::AnimationClip>(path, &error);
    EXPECT_TRUE(c) << error;
    return c;
  }

  eng::GameObject& object(const std::string& name, eng::GameObject* parent = nullptr) {
    return *engine_.scenes().active()->createObject(name, parent);
  }
  // Frames of exactly `dt` seconds (binary fractions keep the clip arithmetic exact).
  void frames(int count, float dt = 0.125f) {
    for (int i = 0; i < count; ++i) engine_.frame(dt);
  }

  std::string content_;
  eng::Engine engine_;
};

// Records the animation events it receives with the frame they arrived in.
class AnimEventProbe : public eng::Component {
 public:
  struct Call {
    std::string what;
    long long frame;
  };
  std::vector<Call> calls;
  std::function<void()> onHit;  // extra work done by Hit (restarts, switches)

  void Hit() {
    calls.push_back({"Hit", eng::Time::frameCount()});
    if (onHit) onHit();
  }
  void Count(int n) { calls.push_back({"Count " + std::to_string(n), eng::Time::frameCount()}); }
  void Say(const std::string& s) { calls.push_back({"Say " + s, eng::Time::frameCount()}); }

  std::vector<long long> framesOf(const std::string& what) const {
    std::vector<long long> out;
    for (const auto& c : calls)
      if (c.what == what) out.push_back(c.frame);
    return out;
  }
};

}  // namespace animtest
