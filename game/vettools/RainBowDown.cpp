#include "game/vettools/RainBowDown.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/GeneralLionWorkingScript.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/VetActions.h"

namespace vet {

ENG_COMPONENT(RainBowDown) {}

namespace {

using Lion = GeneralLionWorkingScript;
using Handle = eng::Handle<Lion>;

constexpr int kLionInfection = 0;
const eng::Vec3 kBowlAway{-12.72f, 0.43f, 0};

void scale(const Lion::Ref& o, float to, float seconds) {
  if (o) eng::Tween::scale(*o, to, seconds);
}

}  // namespace

void RainBowDown::onPointerDown(const eng::PointerEvent&) {
  if (GameManager::Instance().ForUI) return;
  const int activity = GameManager::Instance().CatergorySelection;
  Lion* lion = activity == kLionInfection ? Lion::instance.get() : nullptr;
  if (lion && waitsForItsHint(lion)) return;

  SoundManager::Effect(&SoundManager::buttonClick);
  VetActions::DestroyCollider(gameObject());
  const std::string& name = gameObject().name();
  if (!lion) return;  // the bottles of the teeth and elephant activities come with their scenes
  if (name == "RainBowScar1") drainFirst(*lion);
  else if (name == "RainBowScar2") drainSecond(*lion);
  else if (name == "MedicineBottle") pour(*lion);
}

bool RainBowDown::waitsForItsHint(const Lion* lion) const {
  const std::string& name = gameObject().name();
  const Lion::Ref* hint = name == "RainBowScar1"     ? &lion->Hand1
                          : name == "RainBowScar2"   ? &lion->Hand2
                          : name == "MedicineBottle" ? &lion->Hand3
                                                     : nullptr;
  return hint && *hint && !(*hint)->activeInHierarchy();
}

void RainBowDown::drainFirst(Lion& lion) {
  VetActions::HideAndSwitchOff(lion.Hand1);
  scale(lion.GumSawallowUpper, 0, 1);
  scale(lion.RainbowFall, 0.6f, 1);
  if (!lion.RainbowinBowl) return;
  Handle script(&lion);
  eng::Tween::scale(*lion.RainbowinBowl, 0.9f, 1).onComplete([script] {
    if (!script) return;
    scale(script->RainbowFall, 0, 0.5f);
    if (!script->GreenBowl) return;
    eng::Tween::moveLocal(*script->GreenBowl, kBowlAway, 1).ease(eng::Ease::InBounce).onComplete([script] {
      if (!script) return;
      scale(script->RainbowinBowl, 0, 0.1f);
      SoundManager::Effect(&SoundManager::ArrowSound);
      if (!script->Knife) return;
      eng::Tween::scale(*script->Knife, 0.5f, 0.5f).ease(eng::Ease::OutBounce).onComplete([script] {
        if (!script || !script->Knife) return;
        AllToolDrag::AddTo(*script->Knife);
        script->RestoreKnifeCollider();
        VetActions::PlayClip(script->Knife, "KnifeAnim");
        VetActions::SetColliderEnabled(script->GumSawallowLower, true);
        if (script->RainbowinBowl) script->RainbowinBowl->setLocalScale({0, 0, 0});
        VetActions::Show(script->Arrow3);
      });
    });
  });
}

void RainBowDown::drainSecond(Lion& lion) {
  VetActions::HideAndSwitchOff(lion.Hand2);
  scale(lion.GumSawallowLower, 0, 1);
  scale(lion.RainbowFall2, 0.6f, 1);
  if (!lion.RainbowinBowl) return;
  Handle script(&lion);
  eng::Tween::scale(*lion.RainbowinBowl, 1, 1).onComplete([script] {
    if (!script) return;
    scale(script->RainbowFall2, 0, 0.5f);
    SoundManager::Effect(&SoundManager::ArrowSound);
    if (!script->GreenBowl) return;
    eng::Tween::moveLocal(*script->GreenBowl, kBowlAway, 1).ease(eng::Ease::InBounce).onComplete([script] {
      if (!script || !script->LiquidBottle) return;
      eng::Tween::moveLocal(*script->LiquidBottle, {-13.9f, -1.23f, 0}, 1)
          .ease(eng::Ease::OutBounce)
          .onComplete([script] {
            if (script) VetActions::Show(script->Hand3);
          });
    });
  });
}

void RainBowDown::pour(Lion& lion) {
  if (!lion.LiquidBottle) return;
  if (auto* animator = lion.LiquidBottle->getComponent<eng::Animator>()) animator->setEnabled(true);
  VetActions::HideAndSwitchOff(lion.Hand3);
  eng::GameObject& bottle = *lion.LiquidBottle;
  if (bottle.childCount() > 0) VetActions::SetColliderEnabled(bottle.child(0), false);
}

}  // namespace vet
