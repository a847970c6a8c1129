#pragma once
// MeshRenderer: a textured quad mesh of `size` world units centred on its object, drawn with the texture
// that its material holds under `textureProperty` (default "_MainTex").
#include <map>
#include <memory>
#include <string>

#include "engine/render/Renderable.h"

namespace eng {

class Texture;

struct Material {
  std::map<std::string, std::shared_ptr<Texture>> textures;
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture(const std::string& property = "_MainTex") const;
  void setTexture(const std::string& property, std::shared_ptr<Texture> t) { textures[property] = std::move(t); }
};

class MeshRenderer : public Renderable {
 public:
  Vec2 size{1, 1};
  Material material;
  std::string textureProperty = "_MainTex";

  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;
  // Texture coordinate (0..1, v up) of a world point on the quad, or false when it is outside.
  bool uvAt(Vec3 world, Vec2& uv) const;
};

}  // namespace eng
