/*
 * On a press, scans the scene's line renderers and puts those whose object carries the thread tag
 * onto the drag sorting layer, where this code leaves them.
 */
#include "game/gadgets/ThreadHandler.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(ThreadHandler) {}

void ThreadHandler::onPointerDown(const eng::PointerEvent&) {
  for (eng::LineRenderer* line : eng::system<eng::SceneManager>().findComponents<eng::LineRenderer>())
    if (line->gameObject().compareTag(kThreadTag)) line->sortingLayerName = world::kDragLayer;
}

}  // namespace vet
