/*
 * Sets up an engine with a scene and a default canvas, then lets a test place rectangles and
 * images in pixels and touch them with an injected finger. The constructor installs the scene
 * builder before loadNow, which builds its scene through it, and adds the canvas last because
 * objects are created in the active scene. The helpers return plain pointers into that scene, so
 * they are of no use once it is unloaded.
 */
#pragma once
// A headless engine with one live scene holding a canvas, and helpers to place UI elements on it.
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

inline eng::EngineConfig config(int width = 1280, int height = 720) {
  eng::EngineConfig c;
  c.loadSceneList = false;
  c.width = width;
  c.height = height;
  return c;
}

class UiScene {
 public:
  explicit UiScene(int width = 1280, int height = 720) : engine(config(width, height)) {
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("UiTest");
    canvas = addCanvas("Canvas");
  }

  eng::Scene& scene() { return *engine.scenes().active(); }

  eng::Canvas* addCanvas(const std::string& name, int sortingOrder = 0) {
    eng::GameObject* o = scene().createObject(name);
    auto* c = o->addComponent<eng::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  // An element with its pivot and anchors at the parent's bottom-left: `x, y` is its bottom-left corner.
  eng::RectTransform* addRect(const std::string& name, eng::GameObject& parent, float x, float y, float w, float h) {
    eng::GameObject* o = scene().createObject(name, &parent);
    auto* rt = o->addComponent<eng::RectTransform>();
    // With both anchors on one point the size does not depend on the parent, so sizeDelta is the
    // width and height themselves.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {w, h};
    rt->setAnchoredPosition({x, y});
    return rt;
  }

  eng::Image* addImage(const std::string& name, eng::GameObject& parent, float x, float y, float w, float h) {
    return addRect(name, parent, x, y, w, h)->gameObject().addComponent<eng::Image>();
  }

  // Press and release each run their own frame; injected together before one frame, the finger
  // would never be seen down.
  void tap(eng::Vec2 at) { press(at); release(at); }
  void press(eng::Vec2 at) {
    engine.input().injectFinger(0, true, at);
    engine.frame();
  }
  void release(eng::Vec2 at) {
    engine.input().injectFinger(0, false, at);
    engine.frame();
  }

  eng::Engine engine;
  eng::Canvas* canvas = nullptr;
};

}  // namespace uitest
