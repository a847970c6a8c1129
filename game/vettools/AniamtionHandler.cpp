#include "game/vettools/AniamtionHandler.h"

#include "engine/content/Registry.h"
#include "game/foundation/GameManager.h"
#include "game/vetscenes/GeneralLionWorkingScript.h"
#include "game/vettools/VetActions.h"

namespace vet {

ENG_COMPONENT(AniamtionHandler) { t.op("MedticToolWork", &AniamtionHandler::MedticToolWork); }

void AniamtionHandler::MedticToolWork() {
  switch (GameManager::Instance().CatergorySelection) {
    case 0:
      if (GeneralLionWorkingScript* lion = GeneralLionWorkingScript::instance.get()) {
        VetActions::Show(lion->MedicToolDrag);
        VetActions::PlayClip(lion->MedicToolDrag, "KnifeAnim");
        VetActions::AddCollider(lion->One);
        VetActions::AddCollider(lion->two);
      }
      break;
    default: break;  // the elephant's bottle (activity 7) comes with its scene
  }
}

}  // namespace vet
