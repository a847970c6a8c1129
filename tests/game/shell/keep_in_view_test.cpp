// Scenery laid out for 16:9 stays whole on a narrower screen: it moves in just far enough, and not at all where
// it already fits.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "game/shell/KeepInView.h"

namespace {

struct Case {
  const char* what;
  int width, height;     // the screen; the view is 10 units high
  float cameraX;
  int pictureWidth;      // texture pixels, 10 a unit
  float at, expected;    // the object's x before and after its scene started
};

TEST(KeepInView, MovesInOnlyAsFarAsTheViewNeeds) {
  const Case cases[] = {
      {"16:9, fits: stays", 1280, 720, 0, 40, 6.6f, 6.6f},
      {"20:9, fits: stays", 2400, 1080, 0, 40, 6.6f, 6.6f},
      {"4:3, past the right edge: its edge on the view's", 1024, 768, 0, 40, 6.6f, 5.0f / 0.75f - 2},
      {"4:3, past the left edge", 1024, 768, 0, 40, -6.6f, -(5.0f / 0.75f - 2)},
      {"4:3, the camera elsewhere", 1024, 768, 10, 40, 16.6f, 10 + 5.0f / 0.75f - 2},
      {"wider than the view: centred on it", 1024, 768, 3, 200, 8, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::EngineConfig config;
    config.loadSceneList = false;
    config.width = c.width;
    config.height = c.height;
    eng::Engine engine(config);
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("Menu");
    eng::Scene& scene = *engine.scenes().active();
    eng::GameObject* cam = scene.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({c.cameraX, 0, -10});
    cam->addComponent<eng::Camera>()->orthographicSize = 5;
    eng::GameObject* sun = scene.createObject("Sun");
    sun->setPosition({c.at, 3.1f, 0});
    sun->addComponent<eng::SpriteRenderer>()->sprite =
        eng::Sprite::fromTexture(eng::Texture::create(c.pictureWidth, 40), {}, {0.5f, 0.5f}, 10);
    sun->addComponent<vet::KeepInView>();
    engine.frame();
    EXPECT_NEAR(sun->position().x, c.expected, 1e-3f);
    EXPECT_FLOAT_EQ(sun->position().y, 3.1f) << "only the sides are looked at";
  }
}

}  // namespace
