#pragma once
// GeneralElephantWork: the hub of the scene "ElephantWork", which hosts the elephant's infection, ants,
// treatment and bath (Activity::ElephantInfection to ElephantBath). When the scene starts it hands the running
// activity to that activity's own stage class (ElephantInfection, ElephantAnts, ElephantTreatment,
// ElephantBath; HubScript); any other activity shows no tool and writes nothing. The hub keeps the scene's
// objects, lists and counters, which the tool and contact rows (the *Rows.cpp files beside it) read and change
// through `instance`; its operations are the ones the scene and the rows call, and each acts only in its own
// activity.
//
// To make a tool draggable is to give it its AllToolDrag (MakeDraggable); to freeze it is to take that and its
// box collider away (AllToolDrag::RemoveFrom). Positions below are local, z = 0.
//
// Sections: infection; germs and ants; treatment; bath; every activity.
#include <vector>

#include "engine/api/Core.h"
#include "game/vetscenes/HubScript.h"
#include "game/vetscenes/elephant/ElephantTweezers.h"
#include "game/vettools/ObjectSteps.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class GeneralElephantWork : public HubScript<GeneralElephantWork> {
 public:
  using Ref = eng::Handle<eng::GameObject>;
  using Effect = eng::Handle<eng::ParticleSystem>;

  // ---- infection
  Ref MAgnify;    // the magnifying glass; its first child is the magnified view
  Ref PLaceArea;  // where the glass must be dragged
  Ref Pop;        // the trunk close-up, scaled in after the examination
  Ref Hand1, Hand2;  // hands on the two nose bubbles
  int count = 0;     // nose bubbles done; 3 once the trimmer is ready
  Ref Trimmer;
  static int TrimCount;  // tufts trimmed in this visit of the scene; 0 whenever the scene starts
  Effect NoseParticle;
  // ---- germs and ants
  Ref TweeserObj;
  Ref Tray;
  eng::Vec3 TrayIn{-4.83f, -3.3f, 0};  // where the tray comes to rest
  std::vector<eng::Vec3> GemsPos;  // resting places of dropped germs, indexed 0 to 6
  Ref GermObj;                     // the picking point "GemPickObj"
  ObjectList elephantGerms;        // germs still to pick
  ObjectList AllGerms;             // swept away at the end of the infection
  Ref Arrow1, Arrow2;              // over the tray while something is carried; over the trunk
  Ref AntObj;                      // the ant picture that starts the ants activity
  Ref AntPopUp;
  ObjectList AllAnt;
  Ref Hand5;
  // ---- treatment
  Ref GreenRedBtn;   // the pain-dots button that starts the treatment
  Ref Hand3, Hand4;  // on the button and on the bottle
  Ref GreenPop;
  Ref MedicBottle;
  Ref MedicToolDrag, SaprayToolDrag;
  int MedicCount = 0, SaprayCount = 0;
  ObjectList elephantBlueliquid;  // spots still to treat with the medicine
  ObjectList elephantBlueRed;     // spots still to treat with the spray
  Ref ObjectOn, ObjectOFF;
  ObjectList AllObjectON, AllObjectOFF;
  // ---- bath
  Ref Sponge, Pipe, towel;
  ObjectList AllMuds;
  Ref AllMudObj, bubble;
  Ref Drops;
  Effect WaterParticle;
  // ---- every activity
  Ref MOuse;  // the hint at the tool that waits to be taken
  Ref ElephantSad, HAppyElephant;
  Ref NextBtn;
  Effect TaskComplete, winParticle;

  // Tween places shared by the stages.
  static constexpr eng::Vec3 kToolIn{5.2f, -3.8f, 0};
  static constexpr eng::Vec3 kToolOut{25.2f, -3.8f, 0};
  static constexpr float kMove = 0.5f;  // every tool and pop-up movement of the hub

  void onStart() override;

  void PopUpWork();
  void TrimmerComes();
  void TrimmerBAck();
  void TweeserandTrayOutMethod();
  void AntCheck();
  void PainDotsPopUp();
  void BackToScene();

  // The tweezers and the tray, shared by the infection and the ants.
  ElephantTweezers& Tweezers() { return tweezers_; }

  // Shared steps of the stages.
  static void MakeDraggable(const Ref& tool);
  // An out-bounce move of `tool` to `to`, and the move of `tool` out to the right (ObjectSteps::MoveOut), for a
  // stage's sequence to await; empty when the tool is missing.
  static eng::TweenRef MoveTo(const Ref& tool, eng::Vec3 to);
  static eng::TweenRef MoveOut(const Ref& tool);
  // A tool comes in to `to`; once it is there the child may drag it to `target` (the idle hint shows how).
  eng::Sequence BringTool(Ref tool, eng::Vec3 to, Ref target);
  void Celebrate();   // winParticle and the win sound
  // The end of every activity: the happy elephant and the next button.
  void ShowHappyEnd();

 private:
  ElephantTweezers tweezers_{*this};
};

}  // namespace vet
