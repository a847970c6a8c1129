/*
 * Turns the spout's trigger contacts into calls on both sides of a pour, the jug and the glass. A
 * begin sets the juice sprite and starts the pour, each stay moves one step of juice, and an end
 * stops it. glassOf filters all three, so contacts with other objects have no effect.
 */
#include "game/gadgets/CollisionForJuiceMachine.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/gadgets/FillingGlass.h"
#include "game/gadgets/JucierMachine.h"

namespace vet {

ENG_COMPONENT(CollisionForJuiceMachine) { t.field("JM", &CollisionForJuiceMachine::JM); }

FillingGlass* CollisionForJuiceMachine::glassOf(const eng::Contact& contact) {
  eng::GameObject& other = contact.otherObject();
  return other.compareTag(kGlassTag) ? other.getComponent<FillingGlass>() : nullptr;
}

void CollisionForJuiceMachine::onTriggerBegin(const eng::Contact& contact) {
  FillingGlass* glass = glassOf(contact);
  if (!glass || !JM || !gameObject().activeInHierarchy() || JM->isEmpty || glass->isFilled) return;
  // With three layer images, setLayer 0 to 2 changes the sprite; -1 or 3 leaves it as it is, and
  // the pour still starts.
  if (glass->MyFillingLayer && JM->setLayer >= 0 &&
      static_cast<std::size_t>(JM->setLayer) < JM->jucieGlassLayerimages.size())
    glass->MyFillingLayer->sprite = JM->jucieGlassLayerimages[static_cast<std::size_t>(JM->setLayer)];
  JM->StartFilling();
}

void CollisionForJuiceMachine::onTriggerStay(const eng::Contact& contact) {
  FillingGlass* glass = glassOf(contact);
  if (!glass || !JM) return;
  // This repeats at each stay while the glass remains under the spout, so StopFilling must
  // tolerate repeated calls.
  if (JM->isEmpty || glass->isFilled) {
    JM->StopFilling();
    return;
  }
  glass->FillMe();
  JM->EmptyMe();
}

void CollisionForJuiceMachine::onTriggerEnd(const eng::Contact& contact) {
  if (glassOf(contact) && JM) JM->StopFilling();
}

}  // namespace vet
