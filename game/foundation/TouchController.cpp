/*
 * Polls the primary pointer and routes press, drag and release to one object. The press stores its
 * pick in selected_, and the later branches use that handle instead of picking again, so a drag
 * stays with its object even when the pointer slides off it. An object without an ActionHandler
 * can still be selected; it just receives no callbacks.
 */
#include "game/foundation/TouchController.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Ui.h"
#include "game/foundation/ActionHandler.h"

namespace vet {

bool TouchController::IsStop = false;
ENG_LAUNCH_STATE(TouchController) { TouchController::IsStop = false; }

ENG_COMPONENT(TouchController) {}

namespace {

// Calling an empty std::function throws, so a callback that was not set is skipped here.
void call(const std::function<void()>& action) {
  if (action) action();
}

ActionHandler* handlerOf(eng::GameObject* object) { return object ? object->getComponent<ActionHandler>() : nullptr; }

}  // namespace

void TouchController::onCreate() { publish(); }

void TouchController::onStart() {
  // The flag is static and would otherwise carry a stop over from the previous scene.
  IsStop = false;
  selected_.reset();
}

int TouchController::GetHighestSortingOrder(const eng::GameObject& object) {
  int best = -1;
  bool any = false;
  for (auto* r : object.getComponentsInChildren<eng::SpriteRenderer>(true)) {
    // The first sprite sets the value outright: orders -5 and -3 give -3, where a maximum started
    // at -1 would give -1.
    best = any ? std::max(best, r->sortingOrder) : r->sortingOrder;
    any = true;
  }
  return best;
}

eng::GameObject* TouchController::SelectAt(eng::Vec3 world) {
  int best = 0;
  eng::GameObject* choice = nullptr;
  for (eng::Collider* c : eng::system<eng::PhysicsWorld>().overlapCircle(world.xy(), kPickRadius)) {
    int order = GetHighestSortingOrder(c->gameObject());
    // An object listed twice through two colliders does no harm, because an equal order does not
    // replace the choice.
    if (order > best) {
      best = order;
      choice = &c->gameObject();
    }
  }
  return choice;
}

void TouchController::onUpdate() {
  if (IsStop) return;
  eng::Input& input = eng::system<eng::Input>();
  if (input.primaryDown()) {
    eng::UiSystem& ui = eng::system<eng::UiSystem>();
    if (ui.pointerOverUI() || ui.selected()) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::Vec3 world = camera->screenToWorld(input.primaryPosition());
    world.z = 0;
    eng::GameObject* object = SelectAt(world);
    if (!object) {
      eng::Log::info("Nothing Selected ");
      return;
    }
    selected_ = object;
    if (ActionHandler* h = handlerOf(object)) call(h->PressAction);
    eng::Log::info("Object Selected " + object->name());
  } else if (input.primaryHeld()) {
    // The handle is weak, so an object destroyed during the hold gives null here and the drag is
    // skipped. isDragable gates only the drag; press and release are forwarded without it.
    ActionHandler* h = handlerOf(selected_.get());
    if (h && h->isDragable) call(h->DragAction);
  } else if (input.primaryUp()) {
    if (!selected_) return;
    if (ActionHandler* h = handlerOf(selected_.get())) call(h->ReleaseAction);
    selected_.reset();
  }
}

}  // namespace vet
