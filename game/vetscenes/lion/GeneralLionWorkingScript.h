#pragma once
// GeneralLionWorkingScript: runs the lion infection (Activity::LionInfection). The child looks at the broken
// tooth with the magnifying glass, picks seven germs into the tray with the tweezers, cuts the two gum
// swellings with the knife, taps each cut so it drains into the bowl, taps the medicine bottle and dabs the
// two scars with the dropper. The script owns the activity's objects, brings each tool in when its step
// begins (giving it its drag component) and takes it away when the step ends; the tool and contact
// components (vettools) reach it through `instance` and call its step operations; what they do in this
// activity is in LionInfectionRows.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/foundation/Published.h"
#include "game/vettools/ObjectSteps.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class GeneralLionWorkingScript : public eng::Component, public Published<GeneralLionWorkingScript> {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  Ref MagnifyGlass;      // "MagnifyingGlassObj"; its first child shows while it looks at the tooth
  Ref AnimalTeathPopUp;  // the mouth close-up
  Ref BrokenTeath;       // the magnifier's target, in the glass's parent frame
  Ref Tweeser;           // "TweeserObj"
  Ref GemsTray;
  eng::Vec3 TrayIn{-4.55f, -4.18f, 0};  // where the tray comes to rest
  std::vector<eng::Vec3> GemsPos;  // resting places of dropped germs, indexed 0 to 6
  Ref GermObj;                  // the picking point "GemPickObj"
  bool stop = false;               // up while the tray re-arms the picking point
  ObjectList AllGerms;
  Ref Knife;  // "Kinfe", tagged "Knife"
  Ref Dots1, Dots2;
  Ref OpenCut1, OpenCut2;
  Ref GumSawallowUpper, GumSawallowLower;
  Ref RainbowFall, RainbowFall2, RainbowinBowl, GreenBowl;
  ObjectList Patches;
  std::vector<std::shared_ptr<eng::Sprite>> AllBlueLiq;  // looks of a treated scar, at least seven
  static int LiqCount;
  int Ran = 0;  // index into AllBlueLiq, drawn at start from 0 to 6
  Ref MedicToolDrag;
  Ref LiquidBottle;
  Ref NormalMouth, broken;
  Ref NextBtn;
  Ref Arrow1, Arrow2, Arrow3, Arrow4, Hand1, Hand2, Mouse, Hand3;
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle;
  ObjectList ToolPickerJunks;  // germs still to pick
  ObjectList GumSawallow;      // swellings still to cut, in cutting order
  ObjectList BlueScare;        // scars still to treat
  Ref One, two;

  void onStart() override;

  // Step operations, called by the tools and contacts when a step is done.
  void MagnifyWorkMethod();
  void TweeserandTrayOutMethod();
  void KnifeFirstMethod();
  void KnifeSecondMethod();
  // The next button (ActivityEnd::Finish: this activity's happy end has written its progress).
  void BackToScene();

  // The knife loses its box collider at the first cut; the first drain gives it back with the drag
  // component, with the size it had, so that the knife can be taken again and reach the second swelling.
  void RestoreKnifeCollider();
  // The next germ to pick, for the idle hint.
  void HintNextGerm();

 private:
  eng::Sequence wait1();
  eng::Sequence wait2();
  eng::Sequence wait3();
  eng::Sequence openCut(std::string clip, Ref dots, Ref cut, float pause, eng::Vec3 knifeTo, eng::Vec3 bowlTo,
                        std::function<void()> bowlThere);
  void bringTweezers();
  void celebrate();

  eng::Vec2 knifeBoxSize_{1, 1};
  eng::Vec2 knifeBoxOffset_;
};

}  // namespace vet
