/*
 * Turns pointer events on the head into moves of the IK_CCD target. A press records the offset and
 * sets held_, a drag moves the target and turns the head, and a release puts the target on the
 * chain's tip. Drag and release do nothing without an accepted press, which held_ records.
 */
#include "game/containers/HingeMachinesObjects.h"

#include <algorithm>
#include <cmath>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Systems.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"
#include "game/world/CameraController.h"

namespace vet {

ENG_COMPONENT(HingeMachinesObjects) {
  t.field("IK_CCD", &HingeMachinesObjects::IK_CCD);
  t.field("focusPoint", &HingeMachinesObjects::focusPoint);
}

eng::IkChain* HingeMachinesObjects::chain() const {
  for (eng::IkChain* c : eng::system<eng::SceneManager>().findComponents<eng::IkChain>())
    if (IK_CCD && c->target.get() == IK_CCD.get()) return c;
  return nullptr;
}

void HingeMachinesObjects::onPointerDown(const eng::PointerEvent&) {
  if (GameManager::Instance().ForUI || !IK_CCD) return;
  held_ = true;
  CameraController::stop = true;
  // Head at x 5 and target at x 4 give offset 1; a finger at x 7 then puts the target at x 6.
  offset = gameObject().position() - IK_CCD->position();
}

void HingeMachinesObjects::onPointerDrag(const eng::PointerEvent& e) {
  if (!held_ || !IK_CCD) return;
  curScreenPoint = {e.position.x, e.position.y, 0};
  curPosition = eng::Vec3(StoredObjects::WorldPoint(curScreenPoint)) - offset;
  IK_CCD->setPosition(curPosition);
  if (!focusPoint) return;
  const eng::Vec3 d = focusPoint->position() - gameObject().position();
  const float aim = std::atan2(d.y, d.x) / eng::kDegToRad;
  const float now = gameObject().rotation();
  // A 0.02 s frame turns the head 0.2 of the remaining angle; the cap at 1 keeps frames longer
  // than 0.1 s from turning past the aim.
  const float t = std::min(1.f, eng::Time::deltaTime() * kTurnRate);
  gameObject().setRotation(now + eng::wrapDegrees(aim - now) * t);
}

void HingeMachinesObjects::onPointerUp(const eng::PointerEvent&) {
  if (!held_) return;
  held_ = false;
  if (eng::IkChain* c = chain(); c && c->tip && IK_CCD) {
    const eng::Vec3 tip = c->tip->position();
    // Just x and y come from the tip; the target keeps its own z.
    IK_CCD->setPosition({tip.x, tip.y, IK_CCD->position().z});
  }
  if (!GameManager::Instance().ForUI) CameraController::stop = false;
}

}  // namespace vet
