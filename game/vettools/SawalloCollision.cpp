#include "game/vettools/SawalloCollision.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/GeneralLionWorkingScript.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/RateRequest.h"
#include "game/vettools/VetActions.h"

namespace vet {

ENG_COMPONENT(SawalloCollision) {}

namespace {

using Lion = GeneralLionWorkingScript;

const eng::Vec3 kAway{20, 5, 0};  // off the right edge, where the bottle and the dropper leave to

void firstCut() {
  if (Lion* lion = Lion::instance.get()) lion->KnifeFirstMethod();
}
void secondCut() {
  if (Lion* lion = Lion::instance.get()) lion->KnifeSecondMethod();
}

}  // namespace

void SawalloCollision::onCollisionBegin(const eng::Contact& contact) {
  eng::GameObject& other = contact.otherObject();
  switch (GameManager::Instance().CatergorySelection) {
    case 0: lionInfection(other); break;
    default: break;  // the elephant's treatment spots and the lion's teeth come with their scenes
  }
}

void SawalloCollision::lionInfection(eng::GameObject& other) {
  const std::string& own = gameObject().name();
  if (own == "GumUpperSawallow1" && other.compareTag(kKnifeTag)) cutSwelling(&firstCut);
  else if (own == "GumUpperSawallow2" && other.compareTag(kKnifeTag)) cutSwelling(&secondCut);
  else if (own == "MedicToolDrag") treatScar(other);
}

void SawalloCollision::cutSwelling(void (*step)()) {
  Lion* lion = Lion::instance.get();
  if (!lion) return;
  VetActions::PlayClipOnFirst(lion->GumSawallow, "FadeIdelAnim");
  VetActions::Remove(lion->GumSawallow, &gameObject());
  step();
}

void SawalloCollision::treatScar(eng::GameObject& scar) {
  Lion* lion = Lion::instance.get();
  if (!lion) return;
  VetActions::DestroyCollider(scar);
  ++Lion::LiqCount;
  auto* look = scar.getComponent<eng::SpriteRenderer>();
  auto ran = static_cast<std::size_t>(lion->Ran);
  if (look && ran < lion->AllBlueLiq.size()) look->sprite = lion->AllBlueLiq[ran];
  VetActions::PlayClip(&scar, "FadeIdelAnim");
  // Only the contact that empties the list finishes the activity, so a stray contact in the same physics
  // step cannot finish it a second time.
  bool wasPending = VetActions::Contains(lion->BlueScare, &scar);
  VetActions::Remove(lion->BlueScare, &scar);
  if (!wasPending || !lion->BlueScare.empty()) return;

  AllToolDrag::RemoveFrom(gameObject());
  SoundManager::Effect(&SoundManager::winSound);
  VetActions::Hide(lion->Mouse);
  eng::Handle<SawalloCollision> self(this);
  VetActions::MoveLocalThen(lion->LiquidBottle, kAway, 0.5f, eng::Ease::InBack, [self] {
    if (self) self->startSequence(self->wait());
  });
}

eng::Sequence SawalloCollision::wait() {
  co_await eng::WaitSeconds{0.5f};
  Lion* lion = Lion::instance.get();
  if (!lion) co_return;
  VetActions::MoveLocalThen(lion->MedicToolDrag, kAway, 0.5f, eng::Ease::InBack, [] {
    Lion* l = Lion::instance.get();
    if (!l) return;
    for (const auto& patch : l->Patches) {
      auto* look = patch ? patch->getComponent<eng::SpriteRenderer>() : nullptr;
      if (!look) continue;
      look->color.a = 1;
      eng::Tween::fade(*look, 0, 1).ease(eng::Ease::Linear);
    }
  });
  co_await eng::WaitSeconds{0.5f};
  lion = Lion::instance.get();
  if (!lion) co_return;
  VetActions::Hide(lion->AnimalTeathPopUp);
  VetActions::Show(lion->NormalMouth);
  VetActions::Hide(lion->broken);
  VetActions::Show(lion->NextBtn);
  GameManager& game = GameManager::Instance();
  game.addcount = 1;
  game.SelectedLevel = 1;
  VetActions::Play(lion->TaskComplete);
  SoundManager::Effect(&SoundManager::winSound);
  RateRequest::Ask();
}

}  // namespace vet
