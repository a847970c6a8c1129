/*
 * Takes a touched germ in two stages: the contact updates the scene at once, and a sequence
 * attaches the germ a frame later.
 */
#include "game/vettools/NoseGems.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/GemsCollision.h"
#include "game/vettools/VetActions.h"

namespace vet {

ENG_COMPONENT(NoseGems) { t.field("Temp", &NoseGems::Temp); }

void NoseGems::onCollisionBegin(const eng::Contact& contact) {
  eng::GameObject& germ = contact.otherObject();
  if (gameObject().name() != GemsCollision::kPickerName || !germ.compareTag(GemsCollision::kGermTag)) return;
  ContactRows<NoseGems>::Run(*this, &germ, ContactPhase::Begin);
  SoundManager::Effect(&SoundManager::ClipSound);
  Temp = &germ;
  // The sequence gets its own handle, so a later contact that overwrites Temp does not change
  // which germ it takes.
  startSequence(takeNextFrame(Temp));
}

eng::Sequence NoseGems::takeNextFrame(eng::Handle<eng::GameObject> germ) {
  co_await eng::NextFrame{};
  eng::GameObject& picker = gameObject();
  // With a child already held, or the germ gone during the wait, it ends here and the picker stays
  // as it is.
  if (picker.childCount() > 0 || !germ) co_return;
  germ->setParent(&picker, true);
  germ->setLocalPosition({0, 0, 0});
  VetActions::DestroyCollider(picker);
  if (auto* body = picker.getComponent<eng::Rigidbody>()) eng::destroy(body);
  eng::destroy(this);
}

}  // namespace vet
