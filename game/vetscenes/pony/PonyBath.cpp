#include "game/vetscenes/pony/PonyBath.h"

#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace vet {

void PonyBath::Start() {
  VetActions::Show(hub_.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  eng::Handle<eng::GameObject> sponge = hub_.Sponge;
  VetActions::MoveLocalThen(sponge, HorseWorkingScript::kToolIn, HorseWorkingScript::kStep, eng::Ease::OutBounce,
                            [sponge] { HorseWorkingScript::MakeDraggable(sponge); });
}

}  // namespace vet
