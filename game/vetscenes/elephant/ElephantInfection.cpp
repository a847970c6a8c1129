#include "game/vetscenes/elephant/ElephantInfection.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/VetActions.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantInfection::Start() {
  SoundManager::Effect(&SoundManager::ArrowSound);
  // The close-up waits, folded to nothing, for the end of the examination.
  VetActions::Show(hub_.Pop);
  hub_.MoveTo(hub_.MAgnify, Hub::kToolIn, [](Hub& h) { Hub::MakeDraggable(h.MAgnify); });
}

void ElephantInfection::PopUpWork() {
  if (!hub_.MAgnify) return;
  eng::GameObject& glass = *hub_.MAgnify;
  AllToolDrag::RemoveFrom(glass);
  eng::Tween::moveLocal(glass, kGlassExamining, Hub::kMove).ease(eng::Ease::OutBounce);
  VetActions::Hide(hub_.Arrow2);
  if (glass.childCount() > 0) glass.child(0)->setActive(true);
  hub_.startSequence(wait());
}

// The glass has had its look: it leaves, and the trunk close-up opens with the hands on the bubbles.
eng::Sequence ElephantInfection::wait() {
  co_await eng::WaitSeconds{1};
  hub_.Celebrate();
  SoundManager::Effect(&SoundManager::ArrowSound);
  hub_.MoveTo(hub_.MAgnify, Hub::kToolOut, [](Hub& h) {
    VetActions::ScaleThen(h.Pop, 1, Hub::kMove, eng::Ease::OutBounce, nullptr);
    VetActions::Show(h.Hand1);
    VetActions::Show(h.Hand2);
    VetActions::Play(h.NoseParticle);
  });
}

void ElephantInfection::TrimmerComes() {
  if (hub_.count != kBubbles) return;
  VetActions::Show(hub_.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  hub_.MoveTo(hub_.Trimmer, Hub::kToolIn, [](Hub& h) {
    Hub::MakeDraggable(h.Trimmer);
    h.count = kTrimmerReady;
  });
}

void ElephantInfection::TrimmerBAck() {
  if (hub_.Trimmer) AllToolDrag::RemoveFrom(*hub_.Trimmer);
  hub_.Celebrate();
  hub_.MoveTo(hub_.Trimmer, Hub::kToolOut, [](Hub& h) {
    SoundManager::Effect(&SoundManager::ArrowSound);
    h.Tweezers().BringIn(false);
  });
}

}  // namespace vet
