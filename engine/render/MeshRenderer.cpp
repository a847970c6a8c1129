/*
 * Draws a rectangle centred on its object and tells which texture coordinate lies under a world
 * point. submit() maps the local corners to draw pixels, while uvAt() brings the point back into
 * local space, so both follow the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderableFields.h"
#include "engine/render/Texture.h"

namespace eng {

ENG_COMPONENT(MeshRenderer) {
  t.field("size", &MeshRenderer::size);
  t.field("texture", &MeshRenderer::texture);
  t.field("textureProperty", &MeshRenderer::textureProperty);
  describeRenderableFields(t);
}

std::shared_ptr<Texture> Material::texture(const std::string& property) const {
  auto it = textures.find(property);
  return it == textures.end() ? nullptr : it->second;
}

void MeshRenderer::onCreate() {
  // Stored under the property name held at this moment; if textureProperty changes later, submit()
  // looks up a different entry.
  if (texture) material.setTexture(textureProperty, texture);
}

Bounds MeshRenderer::bounds() const {
  return Affine2::localToWorld(gameObject()).boundsOf(size * -0.5f, size * 0.5f);
}

void MeshRenderer::submit(DrawList& out, const Camera& camera) {
  Affine2 toPixels = Affine2::localToWorld(gameObject()).then(camera.drawMapping());
  Vec2 h = size * 0.5f;
  Color c = material.color;
  // Here v is 0 at the top edge, while uvAt() counts v upwards from the bottom.
  Vertex corners[4] = {{toPixels.apply({-h.x, h.y}), c, {0, 0}},
                       {toPixels.apply({h.x, h.y}), c, {1, 0}},
                       {toPixels.apply({h.x, -h.y}), c, {1, 1}},
                       {toPixels.apply({-h.x, -h.y}), c, {0, 1}}};
  // The map lookup is a string compare or two: cheap next to drawing the quad.
  auto it = material.textures.find(textureProperty);
  out.quad(it == material.textures.end() ? nullptr : it->second.get(), corners);
}

bool MeshRenderer::uvAt(Vec3 world, Vec2& uv) const {
  // A quad with a zero side has no area to hit, and the division below needs both sides.
  if (size.x == 0 || size.y == 0) return false;
  Vec3 local = gameObject().inverseTransformPoint(world);
  // Local 0 is the quad's centre, hence the added half: with a width of 4, local x = 1 gives 0.75.
  Vec2 candidate{local.x / size.x + 0.5f, local.y / size.y + 0.5f};
  if (candidate.x < 0 || candidate.x > 1 || candidate.y < 0 || candidate.y > 1) return false;
  // Written only on a hit, so a miss leaves the caller's value unchanged.
  uv = candidate;
  return true;
}

}  // namespace eng
