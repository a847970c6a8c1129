/*
 * Opens the ants activity in two steps: Start bounces the ant picture up to full size and sets a
 * tap hint on it, and AntCheck folds it away, shows the close-up and hands over to the tweezers.
 */
#include "game/vetscenes/elephant/ElephantAnts.h"

#include "engine/api/Core.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

using Hub = GeneralElephantWork;

void ElephantAnts::Start() {
  ObjectSteps::Show(hub.Hand5);
  ObjectSteps::ScaleTo(hub.AntObj, 1, Hub::kMove, eng::Ease::OutBounce);
  IdleHint::WaitForTap(hub.AntObj, hub.Hand5);
}

void ElephantAnts::AntCheck() {
  SoundManager::Effect(&SoundManager::buttonClick);
  ObjectSteps::Hide(hub.Hand5);
  IdleHint::Stop();
  // Without its collider the shrinking picture cannot be tapped a second time.
  if (hub.AntObj) ObjectSteps::DestroyCollider(*hub.AntObj);
  ObjectSteps::ScaleTo(hub.AntObj, 0, Hub::kMove, eng::Ease::InBounce);
  ObjectSteps::Show(hub.AntPopUp);
  ObjectSteps::Show(hub.MOuse);
  hub.Tweezers().BringIn(true);
}

}  // namespace vet
