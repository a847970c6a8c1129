/*
 * Finds the topmost mesh quad under a point. raycast() turns a pixel into a world point with the
 * main camera and passes it to at(), which walks the objects of the running scenes and asks each
 * matching collider's MeshRenderer for the texture coordinate.
 */
#include "engine/render/MeshCollider.h"

#include <tuple>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

MeshRenderer* MeshCollider::renderer() const { return gameObject().getComponent<MeshRenderer>(); }

bool MeshCollider::uvAt(Vec2 world, Vec2& uv) const {
  const MeshRenderer* mesh = renderer();
  return mesh && mesh->uvAt(Vec3(world), uv);
}

std::optional<MeshHit> MeshCollider::raycast(Vec2 screen, unsigned layerMask) {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return at(camera->screenToWorld({screen.x, screen.y, 0}).xy(), layerMask);
}

std::optional<MeshHit> MeshCollider::at(Vec2 world, unsigned layerMask) {
  const SceneManager* scenes = Running<SceneManager>::get();
  if (!scenes) return std::nullopt;
  std::optional<MeshHit> best;
  std::tuple<int, int> bestRank{0, 0};
  // Scene order: on equal ranks the later object wins.
  for (Scene* scene : scenes->running())
    for (GameObject* o : scene->allObjects()) {
      const int layer = o->layer();
      // The range is checked first because shifting a 32-bit mask by a negative amount or by 32 or
      // more is undefined.
      if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
      for (const MeshCollider* mesh : o->getComponents<MeshCollider>()) {
        MeshHit hit{o, {}};
        if (!mesh->isActiveAndEnabled() || !mesh->uvAt(world, hit.uv)) continue;
        // Not null here, since uvAt() succeeds only when the object has a MeshRenderer.
        const MeshRenderer* r = mesh->renderer();
        std::tuple<int, int> rank{Layers::sortingLayer(r->sortingLayerName), r->sortingOrder};
        // Tuples compare the layer first, so layer 2 with order 0 beats layer 1 with order 9; >=
        // lets a later equal replace an earlier one.
        if (!best || rank >= bestRank) {
          best = hit;
          bestRank = rank;
        }
      }
    }
  return best;
}

}  // namespace eng

using eng::MeshCollider;
ENG_COMPONENT(MeshCollider) {}
