/*
 * Writes a new startColor into the particle system when a trigger contact begins; contact is the
 * only thing that changes it.
 */
#include "game/gadgets/ForBublleMachine.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"

namespace vet {

ENG_COMPONENT(ForBublleMachine) {
  t.field("myBubbles", &ForBublleMachine::myBubbles);
  t.field("BlueColor", &ForBublleMachine::BlueColor);
  t.field("RedColor", &ForBublleMachine::RedColor);
  t.field("PurpleColor", &ForBublleMachine::PurpleColor);
  t.field("GreenColor", &ForBublleMachine::GreenColor);
}

void ForBublleMachine::onTriggerBegin(const eng::Contact& contact) {
  if (!myBubbles) return;
  // The table points at the colour fields instead of copying them, so each contact reads their
  // current values.
  const std::pair<const char*, const eng::Color*> kinds[] = {
      {"Blue", &BlueColor}, {"Red", &RedColor}, {"Purple", &PurpleColor}, {"Green", &GreenColor}};
  for (const auto& [tag, colour] : kinds)
    if (contact.otherObject().compareTag(tag)) myBubbles->startColor = *colour;
}

}  // namespace vet
