/*
 * Passes each stay contact on to the cup as one FillMe call while the tap is on. filling_
 * remembers the cup whose sound has been played, so the sound does not restart on every call.
 */
#include "game/gadgets/TapStream.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/containers/SwitcherObject.h"
#include "game/foundation/SoundManager.h"
#include "game/gadgets/FillingGlass.h"

namespace vet {

ENG_COMPONENT(TapStream) {
  t.field("Tap", &TapStream::Tap);
  t.field("fillSound", &TapStream::fillSound);
}

namespace {

FillingGlass* cupOf(const eng::Contact& contact) {
  eng::GameObject& other = contact.otherObject();
  return other.compareTag(TapStream::kCupTag) ? other.getComponent<FillingGlass>() : nullptr;
}

}  // namespace

void TapStream::onTriggerStay(const eng::Contact& contact) {
  FillingGlass* cup = cupOf(contact);
  if (!cup || cup->isFilled || !Tap || !Tap->isOn()) return;
  if (filling_.get() != cup) {
    filling_ = cup;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(fillSound);
  }
  cup->FillMe();
}

void TapStream::onTriggerEnd(const eng::Contact& contact) {
  // Only the remembered cup's leaving clears the handle, so the sound plays again if that cup
  // returns to be filled.
  if (cupOf(contact) == filling_.get()) filling_ = {};
}

}  // namespace vet
