#include "game/vettools/CollisionForTray.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GameManager.h"
#include "game/vetscenes/GeneralLionWorkingScript.h"
#include "game/vettools/GemsCollision.h"
#include "game/vettools/VetActions.h"

namespace vet {

ENG_COMPONENT(CollisionForTray) {
  t.field("R", &CollisionForTray::R);
  t.field("count", &CollisionForTray::count);
}

namespace {

// Gives the picking point back what it lost when it took a germ; what it still has is kept as it is.
void rearm(eng::GameObject& picker) {
  if (!picker.getComponent<GemsCollision>()) picker.addComponent<GemsCollision>();
  if (!picker.getComponent<eng::BoxCollider>()) picker.addComponent<eng::BoxCollider>();
  if (!picker.getComponent<eng::Rigidbody>()) {
    auto* body = picker.addComponent<eng::Rigidbody>();
    body->gravityScale = 0;
    body->freezePosition = true;
  }
  picker.setLocalPosition({CollisionForTray::kPickerX, CollisionForTray::kPickerY, 0});
}

}  // namespace

void CollisionForTray::onCollisionBegin(const eng::Contact& contact) {
  R = eng::Random::index(kSlots);
  eng::GameObject& other = contact.otherObject();
  if (gameObject().name() != kDropZoneName || !other.compareTag(GemsCollision::kGermTag)) return;
  if (GameManager::Instance().CatergorySelection == 0) dropLionGerm(other);
}

void CollisionForTray::dropLionGerm(eng::GameObject& germ) {
  GeneralLionWorkingScript* lion = GeneralLionWorkingScript::instance.get();
  if (!lion) return;
  germ.setParent(nullptr, true);
  VetActions::Hide(lion->Arrow4);
  if (lion->GemsPos.empty()) {
    eng::Log::warning("CollisionForTray: GeneralLionWorkingScript.GemsPos is empty");
  } else {
    eng::Vec3 slot = lion->GemsPos[static_cast<std::size_t>(R) % lion->GemsPos.size()];
    germ.setPosition(slot);
    eng::Tween::jump(germ, slot, 0.5f, 1, 0.5f);
  }
  VetActions::DestroyCollider(germ);
  VetActions::PlayClip(lion->Tweeser, "TweeserDropAnim");
  VetActions::PlayClipOnEach(lion->ToolPickerJunks, "FadeEffect");
  if (lion->GermObj) {
    lion->stop = true;
    rearm(*lion->GermObj);
    lion->stop = false;
  }
  if (++count == kLionBatch) {
    VetActions::Hide(lion->Arrow4);
    lion->TweeserandTrayOutMethod();
    count = 0;
  }
}

}  // namespace vet
