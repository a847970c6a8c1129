#pragma once
// A headless world (VetWorld) with a mask canvas: a 4 x 2 unit quad at the origin showing a 64 x 32 picture,
// with a mesh collider, an "EventSystem" object and the canvas's fields set before its start.
#include <functional>
#include <memory>

#include "../vettools/VetWorld.h"
#include "engine/core/Log.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/maskpaint/LumaroMasking.h"
#include "game/maskpaint/terynaam.h"

namespace vettest {

class MaskWorld : public VetWorld {
 protected:
  static constexpr int kW = 64, kH = 32;

  MaskWorld() {
    make("EventSystem");
    eng::Log::clear();
  }

  // An opaque picture (colour bytes telling the pixel apart) whose pixels in `clearAt` are transparent.
  // Rows as a texture keeps them: row 0 at the top.
  static std::shared_ptr<eng::Texture> picture(int w = kW, int h = kH, std::function<bool(int, int)> clearAt = {}) {
    auto t = eng::Texture::create(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = t->mutablePixels() + (static_cast<std::size_t>(y) * w + x) * 4;
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>(y);
        p[2] = 200;
        p[3] = clearAt && clearAt(x, h - 1 - y) ? 0 : 255;  // clearAt takes canvas rows (from v = 0)
      }
    t->markDirty();
    return t;
  }

  // The canvas object; `setUp` sets fields before the canvas starts (at the next frame).
  vet::LumaroMasking* canvas(std::shared_ptr<eng::Texture> image = picture(),
                             std::function<void(vet::LumaroMasking&)> setUp = {}, const std::string& name = "Canvas",
                             Vec3 at = {}) {
    GameObject* o = make(name, at);
    auto* mesh = o->addComponent<eng::MeshRenderer>();
    mesh->size = {4, 2};
    if (image) mesh->material.setTexture("_MainTex", image);
    o->addComponent<eng::MeshCollider>();
    auto* c = o->addComponent<vet::LumaroMasking>();
    c->connectBrushStokes = false;
    if (setUp) setUp(*c);
    frames();
    return c;
  }

  // World point of canvas pixel (x, y) of a canvas at the origin (its centre).
  static Vec3 worldOf(float x, float y, int w = kW, int h = kH) {
    return {((x + 0.5f) / static_cast<float>(w) - 0.5f) * 4, ((y + 0.5f) / static_cast<float>(h) - 0.5f) * 2, 0};
  }

  static std::size_t transparent(const vet::LumaroMasking& c) { return c.buffer().countTransparent(); }
};

}  // namespace vettest
