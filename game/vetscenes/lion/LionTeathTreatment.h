#pragma once
// LionTeathTreatment: runs the lion's teeth treatment (activity 1). The child taps the lion's closed mouth to
// open it, rubs the decay off three teeth with the polisher, fits the two replacement teeth that match the
// empty sockets, taps the medicine bottle and dabs the new teeth with the dropper, whitens them with the
// laser and brushes ten teeth; then the happy lion and the next button show.
//
// The script owns the scene's objects and brings each tool in when its step begins; the tooth contacts
// (SawalloCollision on the decayed teeth and the sockets, BlueToothCollision on the treated teeth; their rows
// are in LionTeethRows.cpp) change its lists and counters and call the step operations below when a kind of
// spot is complete. A scene without one of the tools (or with one under another name), the panel, the bottle
// or a socket logs it and skips that step, so the activity still ends.
#include <memory>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/foundation/Published.h"
#include "game/vettools/ObjectSteps.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class LionTeathTreatment : public eng::Component, public Published<LionTeathTreatment> {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  Ref TeethBtn;    // the closed mouth the child taps to start
  Ref TeethPOpUp;  // the close-up of the teeth
  Ref DecayTool;   // "DecayTool"
  int CavityCount = 0;
  Ref PlasticPanelCome;      // the panel of replacement teeth
  ObjectList AllPlasticOBj;  // the teeth on the panel; only "Tooth1Drag" and "Tooth2Drag" fit a socket
  Ref Tooth1, Tooth2;        // the sockets' outlines, shown with the panel
  int plasticCount = 0;      // sockets filled; the step ends at 2
  Ref LiquidBottle;          // tapped through its first child "MedicineBottle"; animator state "TeethLiquidAnim"
  Ref TeethToolDrag;         // the dropper ("MedicToolDrag"), shown by the bottle's animation event
  Ref BlueTooth1, BlueTooth2;
  int BlueCount = 0;
  Ref WhiteTeethToolDrag;  // the laser ("LaserMachineDrag")
  Ref WhiteTooth1, WhiteTooth2;
  int WhiteCount = 0;
  Ref TeethBrushToolDrag;  // the tooth brush ("ToothBrushDrag")
  ObjectList Baloon;       // the brushing foam, shown when brushing starts and faded at its end
  int TeethBrushCount = 0;
  std::shared_ptr<eng::Sprite> Teeth1, Teeth2;  // final looks of ActualTooth1 and ActualTooth2
  Ref HappyMouth, SadMouth;
  Ref ActualTooth1, ActualTooth2, AllToth;  // the treated teeth's final look; the spots, hidden at the end
  Ref NextBtn;
  Ref Arrow1, Hand1, Hand2, Mouse;
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle;
  ObjectList CavityTooth, BlueTooth, WhiteTooth;  // teeth still to clean, to treat, to whiten
  Ref LAser;  // the laser's beam, drawn while the laser is held

  static constexpr int kBrushedTeeth = 10;  // brushing ends at exactly this many teeth
  static constexpr int kSockets = 2;

  void onStart() override;

  // The tap on the closed mouth: it opens and the polisher comes.
  void TeethPopsMethod();
  // Step operations, called when a kind of spot is complete.
  void DecayDone();          // the polisher leaves; the panel of teeth comes
  void SocketsFilled();      // the panel leaves; the bottle comes
  void MedicinePoured();     // the bottle has poured: the dropper shows
  void MedicineDone();       // the dropper and the bottle leave; the laser comes
  void WhiteningDone();      // the laser leaves; the tooth brush and the foam come
  void BrushingDone();       // the brush leaves; the teeth shine and the happy lion shows

  // The idle hint waits for the step's next move: the tool to the first spot still pending; a fitting tooth
  // still on the panel to its socket; the brush to a tooth without foam.
  void HintNextSpot(const Ref& tool, const ObjectList& pending);
  void HintNextSocket();
  void HintNextFoam();

  // The next button (ActivityEnd::Finish): the progress is written and the selection screen comes.
  void BackToScene();

 private:
  // Entry tween of `tool` to `rest`, then `arrived`; without the tool, a log line, `arrived` and `skip` (if
  // any): the step counts as done.
  void bringIn(const Ref& tool, const char* field, eng::Vec3 rest, void (LionTeathTreatment::*arrived)(),
               void (LionTeathTreatment::*skip)());
  // Ends a tool's step and moves it out; nothing without it.
  void takeAway(const Ref& tool);
  void decayToolArrived();
  void panelArrived();
  void bottleArrived();
  void laserArrived();
  void brushArrived();
  void celebrate();
  // The steps between the child's actions, as sequences (they go with the script).
  eng::Sequence openMouth();
  // `leaving` moves to `away`, then `tool` comes in (bringIn).
  eng::Sequence handOver(Ref leaving, eng::Vec3 away, Ref tool, const char* field, eng::Vec3 rest, void (LionTeathTreatment::*arrived)(),
                         void (LionTeathTreatment::*skip)());
  eng::Sequence brushAway();
  eng::Sequence PlasticWork();
  eng::Sequence wait();
  eng::Sequence wait1();
};

}  // namespace vet
