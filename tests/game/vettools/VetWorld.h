#pragma once
// A headless engine with one empty scene (the activity catalogue of content/ in force), a camera at the origin (orthographic size 5, 72 pixels a unit at
// 1280 x 720) and a finger that presses, moves and lifts at world points through the real input path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"

namespace vettest {

using eng::GameObject;
using eng::Vec3;

class VetWorld : public testing::Test {
 protected:
  // `scene` names the empty scene: an activity's own scene name, for what the catalogue keys on it (which
  // activity ends there).
  // `screen` is the headless picture's size in pixels.
  explicit VetWorld(const std::string& scene = "Vet", eng::Vec2 screen = {1280, 720}) : engine(config(screen)) {
    vet::GameManager& game = vet::GameManager::Instance();
    game.ForUI = false;
    game.CatergorySelection = 0;
    game.addcount = 0;
    game.SelectedLevel = 0;
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow(scene);
    GameObject* cam = make("Main Camera", {0, 0, -10});
    cam->setTag("MainCamera");
    cam->addComponent<eng::Camera>()->orthographicSize = 5;
  }

  static eng::EngineConfig config(eng::Vec2 screen) {
    eng::EngineConfig c;
    c.width = static_cast<int>(screen.x);
    c.height = static_cast<int>(screen.y);
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;  // the activity catalogue
    return c;
  }

  eng::Scene& scene() { return *engine.scenes().active(); }
  GameObject* make(const std::string& name, Vec3 at = {}, GameObject* parent = nullptr) {
    GameObject* o = scene().createObject(name, parent);
    o->setLocalPosition(at);
    return o;
  }
  // An object that can be pressed: a sprite to rank it and a box collider.
  GameObject* pressable(const std::string& name, Vec3 at, eng::Vec2 size = {2, 2}) {
    GameObject* o = make(name, at);
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<eng::BoxCollider>()->size = size;
    return o;
  }
  // A clip player holding empty clips of these names, after a first clip "Rest" that is current until a
  // step plays another.
  static eng::AnimationPlayer* clips(GameObject& o, const std::vector<std::string>& names) {
    auto* player = o.addComponent<eng::AnimationPlayer>();
    player->playOnStart = false;
    std::vector<std::string> all{"Rest"};
    all.insert(all.end(), names.begin(), names.end());
    for (const auto& n : all) {
      auto c = std::make_shared<eng::AnimationClip>();
      c->name = n;
      c->length = 0.5f;
      player->clips.push_back(c);
    }
    return player;
  }
  static std::string currentClip(const GameObject& o) {
    auto* player = o.getComponent<eng::AnimationPlayer>();
    return player && player->clip ? player->clip->name : "";
  }
  // A sound service whose loops can be watched.
  vet::SoundManager* sounds() {
    GameObject* root = make("SoundManager");
    auto source = [&](const char* name, bool loop) {
      auto* s = make(name, {}, root)->addComponent<eng::AudioSource>();
      s->loop = loop;
      return s;
    };
    auto* sound = root->addComponent<vet::SoundManager>();
    sound->effectSource = source("Effect", false);
    sound->OtherloopSource = source("OtherLoop", true);
    sound->loopSource = source("Loop", true);
    return sound;
  }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  eng::Vec2 screen(Vec3 world) const {
    Vec3 s = eng::Camera::main()->worldToScreen(world);
    return {s.x, s.y};
  }
  void press(Vec3 world) {
    finger_ = world;
    engine.input().injectFinger(0, true, screen(world));
    frames();
  }
  // The held finger glides to `world`, one step a frame.
  void moveTo(Vec3 world, int steps = 10) {
    Vec3 from = finger_;
    for (int i = 1; i <= steps; ++i) {
      finger_ = eng::lerp(from, world, static_cast<float>(i) / static_cast<float>(steps));
      engine.input().injectFinger(0, true, screen(finger_));
      frames();
    }
  }
  void release() {
    engine.input().injectFinger(0, false, screen(finger_));
    frames();
  }

  static void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }

  eng::Engine engine;

 private:
  Vec3 finger_;
};

}  // namespace vettest
