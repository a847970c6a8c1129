/*
 * Builds an engine without a scene list around an empty scene called Test, and gives tests short
 * ways to put cameras and sprites into it and to make and read pixels. Objects belong to the
 * active scene, so the raw pointers handed out are good only while the world lives. Log echo and
 * sorting layers are set through static calls, not per engine, and every new world sets them
 * again.
 */
#pragma once
// A headless engine with one empty live scene, for the render tests; plus small builders.
#include <memory>
#include <ostream>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace rendertest {

inline std::string fixtures() { return std::string(VETGAME_TEST_DIR) + "/engine/render/fixtures"; }

inline eng::EngineConfig headlessConfig(int width, int height) {
  eng::EngineConfig c;
  c.loadSceneList = false;
  c.contentDir = fixtures();
  c.width = width;
  c.height = height;
  return c;
}

struct RenderWorld {
  explicit RenderWorld(int width = 160, int height = 90) : engine(headlessConfig(width, height)) {
    eng::Log::setEcho(false);
    eng::Layers::setSortingLayers({"Default", "Character_Layer", "Drag_Layer"});
    // The builder must be in place before loadNow(), which relies on it to make the scene; it
    // returns an empty one for whatever name is asked.
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("Test");
  }

  eng::Scene& scene() { return *engine.scenes().active(); }
  eng::Renderer& renderer() { return engine.renderer(); }

  // size is half the height of the view in world units: 4.5 shows 9 units from bottom to top. The
  // tag makes Camera::main() prefer this camera to untagged ones.
  eng::Camera* camera(eng::Vec3 position, float size, eng::Color background = {0, 0, 1, 1}) {
    eng::GameObject* o = scene().createObject("Camera");
    o->setTag("MainCamera");
    o->setLocalPosition(position);
    auto* c = o->addComponent<eng::Camera>();
    c->orthographicSize = size;
    c->backgroundColor = background;
    return c;
  }

  eng::SpriteRenderer* sprite(const std::string& name, std::shared_ptr<eng::Sprite> s, eng::Vec3 position,
                              int order = 0, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = scene().createObject(name, parent);
    // A local position, so with a parent it counts from the parent and not from the world origin.
    o->setLocalPosition(position);
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->sprite = std::move(s);
    r->sortingOrder = order;
    return r;
  }

  eng::Engine engine;
};

// A texture of one colour.
inline std::shared_ptr<eng::Texture> solid(int width, int height, eng::Color c) {
  auto t = eng::Texture::create(width, height);
  auto* p = t->mutablePixels();
  for (int i = 0; i < width * height; ++i) {
    // The cast cuts the fraction off: 0.5 gives 127, not 128. Channels must lie between 0 and 1 to
    // fit a byte.
    p[i * 4 + 0] = static_cast<std::uint8_t>(c.r * 255);
    p[i * 4 + 1] = static_cast<std::uint8_t>(c.g * 255);
    p[i * 4 + 2] = static_cast<std::uint8_t>(c.b * 255);
    p[i * 4 + 3] = static_cast<std::uint8_t>(c.a * 255);
  }
  // Comes after the last write, since the pixels were changed through a bare pointer.
  t->markDirty();
  return t;
}

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Rows lie one after another, four bytes a pixel: in a texture 40 wide, (5, 10) starts at byte (10
// * 40 + 5) * 4 = 1620. x and y must lie inside the texture.
inline Rgba pixelAt(const eng::Texture& t, int x, int y) {
  const auto& p = t.pixels();
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4;
  return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

}  // namespace rendertest
