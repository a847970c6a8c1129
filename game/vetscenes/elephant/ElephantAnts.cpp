#include "game/vetscenes/elephant/ElephantAnts.h"

#include "engine/api/Core.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/VetActions.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantAnts::Start() {
  VetActions::Show(hub.Hand5);
  VetActions::ScaleTo(hub.AntObj, 1, Hub::kMove, eng::Ease::OutBounce);
  IdleHint::WaitForTap(hub.AntObj, hub.Hand5);
}

void ElephantAnts::AntCheck() {
  SoundManager::Effect(&SoundManager::buttonClick);
  VetActions::Hide(hub.Hand5);
  IdleHint::Stop();
  if (hub.AntObj) VetActions::DestroyCollider(*hub.AntObj);
  VetActions::ScaleTo(hub.AntObj, 0, Hub::kMove, eng::Ease::InBounce);
  VetActions::Show(hub.AntPopUp);
  VetActions::Show(hub.MOuse);
  hub.Tweezers().BringIn(true);
}

}  // namespace vet
