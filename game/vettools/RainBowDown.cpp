#include "game/vettools/RainBowDown.h"

#include "engine/anim/Animator.h"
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
using Script = eng::Handle<Lion>;

constexpr int kLionInfection = 0;
constexpr eng::Ease kDefault = eng::kDefaultEase;
const eng::Vec3 kBowlAway{-12.72f, 0.43f, 0};

void scale(const Lion::Ref& o, float to, float seconds) {
  if (o) VetActions::Scale(*o, to, seconds);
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

// What both drains share: the cut's hand goes, its swelling shrinks away while its stream fills the bowl, then
// the stream stops and the bowl leaves; `afterBowl` runs once the bowl has gone. The second drain's swoosh
// sounds as the bowl sets off, the first one's after it has gone (with the knife's return).
void RainBowDown::drain(Lion& lion, const Drain& d, std::function<void(Lion&)> afterBowl) {
  VetActions::HideAndSwitchOff(lion.*d.hand);
  scale(lion.*d.swelling, 0, 1);
  scale(lion.*d.flow, 0.6f, 1);
  Script script(&lion);
  VetActions::ScaleThen(lion.RainbowinBowl, d.bowlFill, 1, kDefault, [script, d, afterBowl = std::move(afterBowl)] {
    if (!script) return;
    scale((*script).*d.flow, 0, 0.5f);
    if (d.soundAsBowlLeaves) SoundManager::Effect(&SoundManager::ArrowSound);
    VetActions::MoveLocalThen(script->GreenBowl, kBowlAway, 1, eng::Ease::InBounce, [script, afterBowl] {
      if (script) afterBowl(*script);
    });
  });
}

// The upper cut drains; the knife, a little bigger, is ready for the second cut.
void RainBowDown::drainFirst(Lion& lion) {
  drain(lion, {&Lion::Hand1, &Lion::GumSawallowUpper, &Lion::RainbowFall, 0.9f, false}, [](Lion& l) {
    scale(l.RainbowinBowl, 0, 0.1f);
    SoundManager::Effect(&SoundManager::ArrowSound);
    Script script(&l);
    VetActions::ScaleThen(l.Knife, 0.5f, 0.5f, eng::Ease::OutBounce, [script] {
      if (!script) return;
      if (script->Knife) {
        AllToolDrag::AddTo(*script->Knife);
        script->RestoreKnifeCollider();
      }
      VetActions::PlayClip(script->Knife, "KnifeAnim");
      VetActions::SetColliderEnabled(script->GumSawallowLower, true);
      if (script->RainbowinBowl) script->RainbowinBowl->setLocalScale({0, 0, 0});
      VetActions::Show(script->Arrow3);
    });
  });
}

// The lower cut drains; then the medicine bottle comes in.
void RainBowDown::drainSecond(Lion& lion) {
  drain(lion, {&Lion::Hand2, &Lion::GumSawallowLower, &Lion::RainbowFall2, 1, true}, [](Lion& l) {
    Script script(&l);
    VetActions::MoveLocalThen(l.LiquidBottle, {-13.9f, -1.23f, 0}, 1, eng::Ease::OutBounce, [script] {
      if (script) VetActions::Show(script->Hand3);
    });
  });
}

void RainBowDown::pour(Lion& lion) {
  eng::GameObject* bottle = lion.LiquidBottle.get();
  if (bottle) {
    if (auto* animator = bottle->getComponent<eng::Animator>()) animator->setEnabled(true);
  }
  VetActions::HideAndSwitchOff(lion.Hand3);
  if (bottle && bottle->childCount() > 0) VetActions::SetColliderEnabled(bottle->child(0), false);
}

}  // namespace vet
