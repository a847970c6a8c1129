/*
 * Lets the picking point take one germ: the contact is announced at once, the germ is attached a
 * frame later, and the picker then gives up its collider, body and this component.
 * CollisionForTray::Rearm restores them for the next germ.
 */
#include "game/vettools/GemsCollision.h"

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/VetActions.h"

namespace vet {

ENG_COMPONENT(GemsCollision) { t.field("Temp", &GemsCollision::Temp); }

void GemsCollision::onCollisionBegin(const eng::Contact& contact) {
  eng::GameObject& germ = contact.otherObject();
  if (gameObject().name() != kPickerName || !germ.compareTag(kGermTag)) return;
  ContactRows<GemsCollision>::Run(*this, &germ, ContactPhase::Begin);
  SoundManager::Effect(&SoundManager::ClipSound);
  Temp = &germ;
  startSequence(takeNextFrame(Temp));
}

eng::Sequence GemsCollision::takeNextFrame(eng::Handle<eng::GameObject> germ) {
  co_await eng::NextFrame{};
  eng::GameObject& picker = gameObject();
  // Two germs touched together start two sequences; the first to attach its germ wins and the
  // other stops here, as does one whose germ has gone.
  if (picker.childCount() > 0 || !germ) co_return;
  germ->setParent(&picker, true);
  germ->setLocalPosition({0.04f, 0.04f, 0});
  VetActions::DestroyCollider(picker);
  if (auto* body = picker.getComponent<eng::Rigidbody>()) eng::destroy(body);
  // The Done row still needs this component, so it runs before the destroy.
  ContactRows<GemsCollision>::Run(*this, germ.get(), ContactPhase::Done);
  eng::destroy(this);
}

}  // namespace vet
