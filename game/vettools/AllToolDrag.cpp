/*
 * Lets a pointer drag a tool and reports it to the game: press, drag and release each apply the
 * tool's rows in ToolReactionTable and then raise an event. held_ links the three, so a drag or
 * release without an accepted press does nothing. removed_ marks a component whose step has ended,
 * and the static functions read these flags across all the drag components on a tool.
 */
#include "game/vettools/AllToolDrag.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {

ENG_COMPONENT(AllToolDrag) {
  t.field("dragOff", &AllToolDrag::dragOff);
  t.field("startPosition", &AllToolDrag::startPosition);
  t.field("generalLionWorkingScript", &AllToolDrag::generalLionWorkingScript);
  t.op("ReturnGlide", &AllToolDrag::ReturnGlide);
}

void AllToolDrag::onStart() {
  // The resting place is where the tool stands when this component starts, and ReturnGlide goes
  // back there.
  startPosition = gameObject().position();
  generalLionWorkingScript = nullptr;
  for (eng::Component* c : eng::system<eng::SceneManager>().findComponents<eng::Component>(true)) {
    if (c->typeName() == kLionScriptType) {
      generalLionWorkingScript = c;
      break;
    }
  }
}

// Asked again at each pointer event, so a change of dragOff or ForUI takes effect in the middle of
// a drag.
bool AllToolDrag::accepts() const { return !removed_ && !dragOff && !GameManager::Instance().ForUI; }

eng::Vec3 AllToolDrag::pointerWorld(const eng::PointerEvent& event) const {
  eng::Camera* camera = eng::Camera::main();
  eng::Vec3 screen{event.position.x, event.position.y, screenPoint.z};
  return camera ? camera->screenToWorld(screen) : screen;
}

void AllToolDrag::onPointerDown(const eng::PointerEvent& event) {
  if (!accepts()) return;
  // A glide still running would pull the tool away from the finger that has just taken it again.
  glide_.kill();
  held_ = true;
  // Keeps the grip point: a tool at x 5 taken at x 4 has offset 1, so a finger at x 7 puts it at 8
  // instead of making it jump to the finger.
  offset = gameObject().position() - pointerWorld(event);
  ToolReactionTable::Apply(ToolPhase::Press, *this);
  ActionDownEvent.raise();
}

void AllToolDrag::onPointerDrag(const eng::PointerEvent& event) {
  if (!held_ || !accepts()) return;
  eng::Vec3 to = pointerWorld(event) + offset;
  gameObject().setPosition({to.x, to.y, 0});
  ToolReactionTable::Apply(ToolPhase::Drag, *this);
  ActionMoveEvent.raise();
}

void AllToolDrag::onPointerUp(const eng::PointerEvent&) {
  if (!held_ || !accepts()) return;
  held_ = false;
  eng::system<eng::Input>().setCursorVisible(true);
  ToolReactionTable::Apply(ToolPhase::Release, *this);
  ActionUpEvent.raise();
  // Comes after the rows and the listeners, so a loop they leave running on this channel is
  // stopped too.
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
}

void AllToolDrag::ReturnGlide() { glide_ = eng::Tween::move(gameObject(), startPosition, kGlideSeconds); }

void AllToolDrag::RemoveFrom(eng::GameObject& tool) {
  for (AllToolDrag* drag : tool.getComponents<AllToolDrag>()) {
    // Set before the destroy, so InStep answers false at once and a second contact in the same
    // physics step cannot end the step again.
    drag->removed_ = true;
    eng::destroy(drag);
  }
  ObjectSteps::DestroyCollider(tool);
}

// A null tool, or one with no drag component yet, counts as out of its step.
bool AllToolDrag::InStep(const eng::GameObject* tool) {
  if (!tool) return false;
  for (const AllToolDrag* drag : tool->getComponents<AllToolDrag>())
    if (!drag->removed_) return true;
  return false;
}

bool AllToolDrag::Held(const eng::GameObject* tool) {
  if (!tool) return false;
  for (const AllToolDrag* drag : tool->getComponents<AllToolDrag>())
    if (drag->held_ && !drag->removed_) return true;
  return false;
}

AllToolDrag* AllToolDrag::AddTo(eng::GameObject& tool) { return tool.addComponent<AllToolDrag>(); }

}  // namespace vet
