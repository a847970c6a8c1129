#include "game/vetscenes/elephant/ElephantTweezers.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/CollisionForTray.h"
#include "game/vettools/NoseGems.h"
#include "game/vettools/VetActions.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantTweezers::BringIn(bool forAnts) {
  eng::Handle<Hub> self(&hub_);
  VetActions::MoveLocalThen(hub_.TweeserObj, kTweezersIn, Hub::kMove, eng::Ease::OutBounce, [self, forAnts] {
    if (!self) return;
    Hub& h = *self;
    if (forAnts) SoundManager::Effect(&SoundManager::ArrowSound);
    if (eng::GameObject* tweezers = h.TweeserObj.get()) {
      VetActions::PlayClip(tweezers, "TweeserAnim0");
      AllToolDrag::AddTo(*tweezers);
      auto* box = tweezers->getComponent<eng::BoxCollider>();
      if (!box) box = tweezers->addComponent<eng::BoxCollider>();
      box->size = kBoxSize;
      box->offset = kBoxOffset;
    }
    if (forAnts) VetActions::Play(h.winParticle);
    VetActions::MoveLocalThen(h.Tray, kTrayIn, Hub::kMove, eng::Ease::OutBounce, nullptr);
  });
}

void ElephantTweezers::Take(eng::GameObject& germ) {
  VetActions::PlayClip(hub_.TweeserObj, "TweeserPickAnim");
  VetActions::PlayClipOnEach(hub_.elephantGerms, "FadeIdelAnim");
  VetActions::Remove(hub_.elephantGerms, &germ);
  VetActions::Show(hub_.Arrow1);
  // An ant stops scuttling once it is held.
  if (hub_.Runs(Activity::ElephantAnts))
    if (auto* walk = germ.getComponent<eng::Animator>()) eng::destroy(walk);
}

void ElephantTweezers::Drop(CollisionForTray& tray, eng::GameObject& germ, int batch) {
  germ.setParent(nullptr, true);
  VetActions::Hide(hub_.Arrow1);
  if (hub_.GemsPos.empty()) {
    eng::Log::warning("CollisionForTray: GeneralElephantWork.GemsPos is empty");
  } else {
    eng::Vec3 slot = hub_.GemsPos[static_cast<std::size_t>(tray.R) % hub_.GemsPos.size()];
    germ.setPosition(slot);
    eng::Tween::jump(germ, slot, 0.5f, 1, 0.5f);
  }
  VetActions::DestroyCollider(germ);
  VetActions::PlayClip(hub_.TweeserObj, "TweeserDropAnim");
  if (hub_.Runs(Activity::ElephantInfection)) VetActions::PlayClipOnEach(hub_.elephantGerms, "FadeEffect");
  if (hub_.GermObj) CollisionForTray::Rearm<NoseGems>(*hub_.GermObj);
  if (tray.count++ != batch - 1) return;
  hub_.TweeserandTrayOutMethod();
  VetActions::Hide(hub_.Arrow1);
  tray.count = 0;
}

void ElephantTweezers::Out() {
  if (hub_.TweeserObj) AllToolDrag::RemoveFrom(*hub_.TweeserObj);
  hub_.Celebrate();
  eng::Handle<Hub> self(&hub_);
  VetActions::MoveLocalThen(hub_.TweeserObj, kTweezersOut, Hub::kMove, eng::Ease::InBounce, [self] {
    if (!self) return;
    Hub& h = *self;
    VetActions::MoveLocalThen(h.Tray, kSweptAway, 0.3f, eng::Ease::InBounce, nullptr);
    const bool ants = h.Runs(Activity::ElephantAnts);
    for (const auto& picture : ants ? h.AllAnt : h.AllGerms)
      VetActions::MoveLocalThen(picture, kSweptAway, Hub::kMove, eng::kDefaultEase, nullptr);
    VetActions::Hide(ants ? h.AntPopUp : h.Pop);
    h.ShowHappyEnd();
    SoundManager::Effect(&SoundManager::winSound);
  });
}

}  // namespace vet
