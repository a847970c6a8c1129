/*
 * Polls the first child of its object each frame and chooses the character's animation from the
 * name of what that child holds.
 */
#include "game/world/PlacingObjectDataEventHandler.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"

namespace vet {

ENG_COMPONENT(PlacingObjectDataEventHandler) {
  t.field("character", &PlacingObjectDataEventHandler::character);
  t.field("check", &PlacingObjectDataEventHandler::check);
}

void PlacingObjectDataEventHandler::onUpdate() {
  if (gameObject().childCount() == 0) return;
  eng::GameObject* point = gameObject().child(0);
  eng::Animator* animator = character ? character->getComponent<eng::Animator>() : nullptr;
  if (point->childCount() == 0) {
    // check is true while the hand is known to be empty, so the idle state is requested once and
    // not every frame.
    if (check) return;
    check = true;
    if (animator) animator->play("Ideal Position");
    return;
  }
  const std::string& held = point->child(0)->name();
  // Names must match exactly. For another object check keeps its value, and so does the animation.
  const char* state = held == "Guitar" ? "PlayGuitar" : held == "Baja" ? "PlayBaja" : nullptr;
  if (!state) return;
  // Requested in each frame of the hold; check limits just the log line to the first.
  if (animator) animator->play(state);
  if (check && character) eng::Log::info("The " + character->name() + " plays the " + held);
  check = false;
}

}  // namespace vet
