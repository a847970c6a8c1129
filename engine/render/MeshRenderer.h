#pragma once
// MeshRenderer: a textured quad mesh of `size` world units centred on its object, drawn with the texture
// that its material holds under `textureProperty` (default "_MainTex"), tinted by the material's colour.
// The texture's row 0 is drawn at the top of the quad. Without a texture the quad is drawn in plain colour.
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
  // The scene file's "texture": put into the material under textureProperty when the component is created.
  std::shared_ptr<Texture> texture;

  void onCreate() override;
  Bounds bounds() const override;
  void submit(DrawList& out, const Camera& camera) override;
  // Texture coordinate (0..1, v up) of a world point on the quad, or false when it is outside.
  // Row 0 of the texture is at v = 1: the pixel under (u, v) is (u * width, (1 - v) * height).
  bool uvAt(Vec3 world, Vec2& uv) const;
};

}  // namespace eng
