#include "game/vetscenes/elephant/ElephantAnts.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/VetActions.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantAnts::Start() {
  VetActions::Show(hub_.Hand5);
  VetActions::ScaleThen(hub_.AntObj, 1, Hub::kMove, eng::Ease::OutBounce, nullptr);
}

void ElephantAnts::AntCheck() {
  SoundManager::Effect(&SoundManager::buttonClick);
  VetActions::Hide(hub_.Hand5);
  if (hub_.AntObj) VetActions::DestroyCollider(*hub_.AntObj);
  VetActions::ScaleThen(hub_.AntObj, 0, Hub::kMove, eng::Ease::InBounce, nullptr);
  VetActions::Show(hub_.AntPopUp);
  VetActions::Show(hub_.MOuse);
  hub_.Tweezers().BringIn(true);
}

}  // namespace vet
