#pragma once
// A small lion infection scene built in code: the scene script with the objects a test asks for. Objects are
// made on demand so that each test shows only what it uses; the script starts on the first frame().
#include "VetWorld.h"
#include "game/vetscenes/lion/GeneralLionWorkingScript.h"

namespace vettest {

class LionWorld : public VetWorld {
 protected:
  LionWorld() : VetWorld("LionWorkingScene") { lion = make("LionWorking")->addComponent<vet::GeneralLionWorkingScript>(); }

  // A hint: shown or hidden by the steps.
  eng::Handle<GameObject> hint(const std::string& name, bool shown) {
    GameObject* o = make(name);
    o->setActive(shown);
    return o;
  }
  // Germs with the treatment clips, listed as still to pick and as all germs.
  std::vector<GameObject*> germs(int n, Vec3 first, Vec3 step) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* g = make("Germ" + std::to_string(i + 1), first + step * static_cast<float>(i));
      g->setTag("Germ");
      g->addComponent<eng::SpriteRenderer>();
      clips(*g, {"FadeEffect", "FadeIdelAnim"});
      lion->ToolPickerJunks.emplace_back(g);
      lion->AllGerms.emplace_back(g);
      out.push_back(g);
    }
    return out;
  }
  GameObject* tweezers(Vec3 at) {
    GameObject* t = make("TweeserObj", at);
    clips(*t, {"TweeserAnim0", "TweeserIdelAnim", "TweeserPickAnim", "TweeserDropAnim"});
    lion->Tweeser = t;
    return t;
  }

  vet::GeneralLionWorkingScript* lion = nullptr;
};

}  // namespace vettest
