#pragma once
// HorseWorkingScript: the hub of the pony's care scene, which hosts four activities: the first check (10:
// brush the mud off a hoof, hammer the plastic off), the hoof treatment (11: press the coloured dots of three
// hooves in order, cut the damaged shoe, dry the leg), the hair and shoes (12) and the bath (13). The hub
// keeps the names and fields the scene binds to; each activity's stages live in a small class of their own
// (PonyFirstCheck, PonyHoofTreatment, PonyHairAndShoes, PonyBath; HubScript), which the hub's operations hand
// over to; an operation of another activity does nothing.
// When the scene starts the hub opens the activity of GameManager.CatergorySelection; the contact and
// tool components reach it through `instance`.
//
// Every step operation acts once, in its own activity and at its own step: a call out of turn (a second
// contact report, a mask that finishes after the contact did, a dot pressed early) changes nothing.
//
// Sections: first check; hoof treatment; hair and shoes; bath; the pony, hints and the end; shared by the stages
//   and the contact rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/maskpaint/CanvasSteps.h"
#include "game/vetscenes/HubScript.h"
#include "game/vettools/ObjectSteps.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class PonyFirstCheck;
class PonyHoofTreatment;
class PonyHairAndShoes;
class PonyBath;

// The hub is also the scene's CanvasSteps: its patches are mask canvases (FirstMask, SecondMask), and the
// state a finished canvas writes (`Stop`, `count`, `CheckCount`) is the hub's. The first check listens to its
// canvases itself, since they move the steps on only in activity 0.
class HorseWorkingScript : public HubScript<HorseWorkingScript>, public CanvasSteps {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  // Where tools wait and where they leave to (local positions).
  static constexpr eng::Vec3 kToolIn{5.2f, -3.8f, 0};
  static constexpr eng::Vec3 kToolOut{25.2f, -3.8f, 0};
  static constexpr eng::Vec3 kCutterIn{5.35f, -4.03f, 0};  // also where the towel waits
  static constexpr eng::Vec3 kCutterOut{30, 5, 0};
  static constexpr eng::Vec3 kPipeIn{5.3f, -3.8f, 0};  // its hose end inside a 4:3 screen too
  static constexpr eng::Vec3 kMovedOut{20, 5, 0};  // where a bath tool leaves to, as ObjectSteps::MoveOut
  static constexpr float kStep = 0.5f;  // the length of every movement and pop

  // ---- first check
  Ref HorseFootPopup;  // the opener; pressing it calls PopUpMethod
  Ref PopUp;           // the hoof close-up
  Ref Brush, HAmmer;
  Ref FirstMask, SecondMask;  // the mud patch and the plastic patch, mask canvases rubbed by the brush and hammer
  // ---- hoof treatment
  Ref HooveObj;  // the opener; pressing it calls SecondPopUpMethod
  Ref POPHoove;  // the three hooves
  Ref DotPOp;    // the colour hint panel; its child 1 shows the colour to press next
  std::vector<std::shared_ptr<eng::Sprite>> AllColorDots;
  Ref Hoove1, Hoove2, Hoove3;
  Ref Hoove1Dots, Hoove2Dots, Hoove3Dots;
  Ref Cutter;
  Ref Leg;
  ObjectList AllHorseShoe;
  // ---- hair and shoes
  Ref HairsPopUp;
  ObjectList HorseHair;
  Ref ShoesPopUp;
  ObjectList HorseShoes;
  Ref ShoesCheckBtn, DoneBtn;
  // ---- bath
  Ref HorseMud;
  Ref Sponge, Pipe, towel, Drops;
  ObjectList AllMuds;
  Ref bubble;     // the foam the sponge works up and the water washes off
  Ref AllMudObj;  // the dirt that goes with the foam
  eng::Handle<eng::ParticleSystem> WaterParticle;
  // ---- the pony, hints and the end
  Ref HorseSad, HAppyHorse;
  Ref HOrse;  // its animator plays "PonyHappyAnim" at the end
  Ref Hand1;  // points at the opener
  Ref MOuse;  // points at a tool that waits to be taken
  Ref NextBtn;
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle;
  bool dragStop = false;  // the brush has been given its drag component

  void onStart() override;

  void PopUpMethod();
  void FirstCheck() override;
  void SecondCheck() override;
  void SecondPopUpMethod();
  // The dots, in the order they must be pressed.
  void FirstClick();
  void SecondClick();
  void ThiredClick();
  void NewSecondOne();
  void NewSecondSec();
  void NewSecondthi();
  void NewSecondForth();
  void NewSecondFifth();
  void NewThirdOne();
  void NewThirdSec();
  void NewThirdthi();
  void NewThirdForth();
  void NewThirdFifth();
  void CutterDone() override;
  void HairHorseMehtod(int hairvalue);
  void ShoeCheck();
  void ShoeHorseMehtod(int Shoevalue);
  void DoneCheckMethod();
  void BackToScene1();

  // ---- shared by the stages and the contact rows
  // Gives a tool its drag component (begins its step) / takes it and the tool's box collider away.
  static void MakeDraggable(const Ref& tool);
  static void Freeze(const Ref& tool);
  // Wears a spot down (SpotProgress::Shrink) while keeping its box collider's reach in the world, so that the
  // last of a spot stays as easy to touch as the whole of it was. Returns the new scale's x.
  static float WearDown(eng::GameObject& spot, float dt);
  // The stage-success effects: the sparkles and the win sound.
  void Celebrate();
  // The happy face in place of the sad one.
  void Smile();
  // The end of every pony activity: the happy pony, clean (happy face, no mud, "PonyHappyAnim"), then the
  // happy end (ActivityEnd::Celebrate: the stars, the win sound where the activity's row has it, the next
  // button and the rate prompt).
  void ShowHappyPony();

};

}  // namespace vet
