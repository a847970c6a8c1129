#pragma once
// GermPicker<Self>: what the tweezers' picking points share (GemsCollision on the lion's, NoseGems on the
// elephant's; each named "GemPickObj"). Touching a germ (any object tagged "Germ") takes it: the running
// activity's Begin row (ContactRows<Self>) updates the scene, the clip sound plays and, on the next frame, the
// germ becomes the picking point's child at Self::kCarryAt; the picking point then disarms itself (its
// collider, the component and its body go) so it carries one germ at a time, and the Done row runs. The tray
// re-arms it (CollisionForTray::Rearm<Self>).
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "game/foundation/SoundManager.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

template <class Self>
class GermPicker : public eng::Component {
 public:
  static constexpr const char* kPickerName = "GemPickObj";
  static constexpr const char* kGermTag = "Germ";

  eng::Handle<eng::GameObject> Temp;  // the germ being taken

  void onCollisionBegin(const eng::Contact& contact) override {
    eng::GameObject& germ = contact.otherObject();
    if (gameObject().name() != kPickerName || !germ.compareTag(kGermTag)) return;
    ContactRows<Self>::Run(self(), &germ, ContactPhase::Begin);
    SoundManager::Effect(&SoundManager::ClipSound);
    Temp = &germ;
    startSequence(takeNextFrame(Temp));
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  // The one-frame delay lets every contact of the physics step run first; the child test keeps the first.
  eng::Sequence takeNextFrame(eng::Handle<eng::GameObject> germ) {
    co_await eng::NextFrame{};
    eng::GameObject& picker = gameObject();
    if (picker.childCount() > 0 || !germ) co_return;
    germ->setParent(&picker, true);
    germ->setLocalPosition(Self::kCarryAt);
    ObjectSteps::DestroyCollider(picker);
    if (auto* body = picker.getComponent<eng::Rigidbody>()) eng::destroy(body);
    ContactRows<Self>::Run(self(), germ.get(), ContactPhase::Done);
    eng::destroy(this);
  }
};

}  // namespace vet
