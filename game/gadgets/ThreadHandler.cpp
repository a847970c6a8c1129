/*
 * Moves the tagged line renderers to the drag layer on a press. They are searched for at each
 * press, so threads added since the last one are included.
 */
#include "game/gadgets/ThreadHandler.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(ThreadHandler) {}

void ThreadHandler::onPointerDown(const eng::PointerEvent&) {
  for (eng::LineRenderer* line : eng::Engine::get().scenes().findComponents<eng::LineRenderer>())
    if (line->gameObject().compareTag(kThreadTag)) line->sortingLayerName = world::kDragLayer;
}

}  // namespace vet
