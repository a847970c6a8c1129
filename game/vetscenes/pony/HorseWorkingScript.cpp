// Sections: first check; hoof treatment: each dot is one row of HoofDotTable; hair and shoes; shared; back to the
//   selection screen: only the pony's own activities write their progress (HubScript).
#include "game/vetscenes/pony/HorseWorkingScript.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/pony/PonyBath.h"
#include "game/vetscenes/pony/PonyFirstCheck.h"
#include "game/vetscenes/pony/PonyHairAndShoes.h"
#include "game/vetscenes/pony/PonyHoofTreatment.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

// Ties the pony scene to the classes that do the work. The table below binds scene names to the
// hub's fields and operations, onStart opens one stage, and the operations then pass their calls
// to it through `to`, adding a row index or a value where one is needed. The hub itself carries
// out only the helpers further down, which work on its shared fields. The strings are the scene's
// side of the binding: a method can be renamed freely in C++, but its string has to keep the
// spelling the scene uses, odd or not.
ENG_COMPONENT(HorseWorkingScript) {
  using Hub = HorseWorkingScript;
  t.field("HorseFootPopup", &Hub::HorseFootPopup);
  t.field("PopUp", &Hub::PopUp);
  t.field("Brush", &Hub::Brush);
  t.field("HAmmer", &Hub::HAmmer);
  t.field("FirstMask", &Hub::FirstMask);
  t.field("SecondMask", &Hub::SecondMask);
  t.field("HooveObj", &Hub::HooveObj);
  t.field("POPHoove", &Hub::POPHoove);
  t.field("DotPOp", &Hub::DotPOp);
  t.field("AllColorDots", &Hub::AllColorDots);
  t.field("Hoove1", &Hub::Hoove1);
  t.field("Hoove2", &Hub::Hoove2);
  t.field("Hoove3", &Hub::Hoove3);
  t.field("Hoove1Dots", &Hub::Hoove1Dots);
  t.field("Hoove2Dots", &Hub::Hoove2Dots);
  t.field("Hoove3Dots", &Hub::Hoove3Dots);
  t.field("Cutter", &Hub::Cutter);
  t.field("Leg", &Hub::Leg);
  t.field("AllHorseShoe", &Hub::AllHorseShoe);
  t.field("HairsPopUp", &Hub::HairsPopUp);
  t.field("HorseHair", &Hub::HorseHair);
  t.field("ShoesPopUp", &Hub::ShoesPopUp);
  t.field("HorseShoes", &Hub::HorseShoes);
  t.field("ShoesCheckBtn", &Hub::ShoesCheckBtn);
  t.field("DoneBtn", &Hub::DoneBtn);
  t.field("HorseMud", &Hub::HorseMud);
  t.field("Sponge", &Hub::Sponge);
  t.field("Pipe", &Hub::Pipe);
  t.field("towel", &Hub::towel);
  t.field("Drops", &Hub::Drops);
  t.field("AllMuds", &Hub::AllMuds);
  t.field("bubble", &Hub::bubble);
  t.field("AllMudObj", &Hub::AllMudObj);
  t.field("WaterParticle", &Hub::WaterParticle);
  t.field("HorseSad", &Hub::HorseSad);
  t.field("HAppyHorse", &Hub::HAppyHorse);
  t.field("HOrse", &Hub::HOrse);
  t.field("Hand1", &Hub::Hand1);
  t.field("MOuse", &Hub::MOuse);
  t.field("NextBtn", &Hub::NextBtn);
  t.field("TaskComplete", &Hub::TaskComplete);
  t.field("winParticle", &Hub::winParticle);
  // An operation needs three things that agree: its name here, its method on the hub and the
  // forward to a stage below.
  t.op("PopUpMethod", &Hub::PopUpMethod);
  t.op("FirstCheck", &Hub::FirstCheck);
  t.op("SecondCheck", &Hub::SecondCheck);
  t.op("SecondPopUpMethod", &Hub::SecondPopUpMethod);
  t.op("FirstClick", &Hub::FirstClick);
  t.op("SecondClick", &Hub::SecondClick);
  t.op("ThiredClick", &Hub::ThiredClick);
  t.op("NewSecondOne", &Hub::NewSecondOne);
  t.op("NewSecondSec", &Hub::NewSecondSec);
  t.op("NewSecondthi", &Hub::NewSecondthi);
  t.op("NewSecondForth", &Hub::NewSecondForth);
  t.op("NewSecondFifth", &Hub::NewSecondFifth);
  t.op("NewThirdOne", &Hub::NewThirdOne);
  t.op("NewThirdSec", &Hub::NewThirdSec);
  t.op("NewThirdthi", &Hub::NewThirdthi);
  t.op("NewThirdForth", &Hub::NewThirdForth);
  t.op("NewThirdFifth", &Hub::NewThirdFifth);
  t.op("CutterDone", &Hub::CutterDone);
  t.op("HairHorseMehtod", &Hub::HairHorseMehtod);
  t.op("ShoeCheck", &Hub::ShoeCheck);
  t.op("ShoeHorseMehtod", &Hub::ShoeHorseMehtod);
  t.op("DoneCheckMethod", &Hub::DoneCheckMethod);
  t.op("BackToScene1", &Hub::BackToScene1);
}

void HorseWorkingScript::onStart() {
  // The hub is both the script and the CanvasSteps, so it fills both arguments. It publishes
  // itself before a stage opens, so a stage's opening code already runs with the hub published.
  CanvasSteps::Publish(*this, *this);
  // Pairs each activity with the class that plays it; an activity added to this scene needs a pair
  // here besides its operations.
  openStage({{Activity::PonyCheck, Stage<PonyFirstCheck>},
             {Activity::PonyTreatment, Stage<PonyHoofTreatment>},
             {Activity::PonyHair, Stage<PonyHairAndShoes>},
             {Activity::PonyBath, Stage<PonyBath>}});
}

// ---- first check

void HorseWorkingScript::PopUpMethod() { to(&PonyFirstCheck::PopUpMethod); }
// This one, SecondCheck and CutterDone override virtuals of a base class, so they can be called
// through that base as well as by their bound names.
void HorseWorkingScript::FirstCheck() { to(&PonyFirstCheck::FirstCheck); }
void HorseWorkingScript::SecondCheck() { to(&PonyFirstCheck::SecondCheck); }

// ---- hoof treatment: each dot is one row of HoofDotTable

void HorseWorkingScript::SecondPopUpMethod() { to(&PonyHoofTreatment::SecondPopUpMethod); }
// The argument is the zero-based row of HoofDotTable, braced so that it is a std::size_t and not
// an int. The operations follow the order of the rows, so a row inserted or moved there shifts the
// numbers here: NewThirdOne passes 8 because three First-to-Thired rows and five NewSecond rows
// come before it.
void HorseWorkingScript::FirstClick() { to(&PonyHoofTreatment::Press, std::size_t{0}); }
void HorseWorkingScript::SecondClick() { to(&PonyHoofTreatment::Press, std::size_t{1}); }
void HorseWorkingScript::ThiredClick() { to(&PonyHoofTreatment::Press, std::size_t{2}); }
void HorseWorkingScript::NewSecondOne() { to(&PonyHoofTreatment::Press, std::size_t{3}); }
void HorseWorkingScript::NewSecondSec() { to(&PonyHoofTreatment::Press, std::size_t{4}); }
void HorseWorkingScript::NewSecondthi() { to(&PonyHoofTreatment::Press, std::size_t{5}); }
void HorseWorkingScript::NewSecondForth() { to(&PonyHoofTreatment::Press, std::size_t{6}); }
void HorseWorkingScript::NewSecondFifth() { to(&PonyHoofTreatment::Press, std::size_t{7}); }
void HorseWorkingScript::NewThirdOne() { to(&PonyHoofTreatment::Press, std::size_t{8}); }
void HorseWorkingScript::NewThirdSec() { to(&PonyHoofTreatment::Press, std::size_t{9}); }
void HorseWorkingScript::NewThirdthi() { to(&PonyHoofTreatment::Press, std::size_t{10}); }
void HorseWorkingScript::NewThirdForth() { to(&PonyHoofTreatment::Press, std::size_t{11}); }
// 12 is the last valid index of the table's 13 rows.
void HorseWorkingScript::NewThirdFifth() { to(&PonyHoofTreatment::Press, std::size_t{12}); }
void HorseWorkingScript::CutterDone() { to(&PonyHoofTreatment::CutterDone); }

// ---- hair and shoes

void HorseWorkingScript::HairHorseMehtod(int hairvalue) { to(&PonyHairAndShoes::HairHorseMehtod, hairvalue); }
void HorseWorkingScript::ShoeCheck() { to(&PonyHairAndShoes::ShoeCheck); }
void HorseWorkingScript::ShoeHorseMehtod(int Shoevalue) { to(&PonyHairAndShoes::ShoeHorseMehtod, Shoevalue); }
void HorseWorkingScript::DoneCheckMethod() { to(&PonyHairAndShoes::DoneCheckMethod); }

// ---- shared

void HorseWorkingScript::MakeDraggable(const Ref& tool) {
  // An empty handle is skipped, so a caller need not test for a tool the scene lacks.
  if (tool) AllToolDrag::AddTo(*tool);
}

void HorseWorkingScript::Freeze(const Ref& tool) {
  if (tool) AllToolDrag::RemoveFrom(*tool);
}

float HorseWorkingScript::WearDown(eng::GameObject& spot, float dt) {
  // Shrink changes the scale, so the old one has to be read first.
  const float before = spot.localScale().x;
  const float after = SpotProgress::Shrink(spot, dt);
  auto* box = spot.getComponent<eng::BoxCollider>();
  if (box && after > 0 && before > 0) {
    // The collider's world size is its local size times the scale, so it grows by the inverse of
    // the shrink. From scale 1 to 0.8, a size of 2 becomes 2.5, and 2.5 times 0.8 is still 2. The
    // guard keeps a spot worn to zero from dividing by zero; its box then stays as it was.
    box->size = box->size * (before / after);
    // The offset is scaled too; otherwise the box would drift towards the spot's origin as the
    // spot shrinks.
    box->offset = box->offset * (before / after);
  }
  return after;
}

// Leaves the pony's face and the next button alone, so it suits a success in the middle of an
// activity.
void HorseWorkingScript::Celebrate() {
  ObjectSteps::Play(winParticle);
  SoundManager::Effect(&SoundManager::winSound);
}

void HorseWorkingScript::Smile() {
  ObjectSteps::Show(HAppyHorse);
  ObjectSteps::Hide(HorseSad);
}

void HorseWorkingScript::ShowHappyPony() {
  Smile();
  // Every activity ends with a clean pony, whatever mud it came with.
  ObjectSteps::Hide(HorseMud);
  // Without the pony or its animator only the animation is left out; the call below still runs.
  if (HOrse)
    if (auto* animator = HOrse->getComponent<eng::Animator>()) animator->play("PonyHappyAnim");
  // The qualifier matters: a plain Celebrate here would be the hub's own, which has no next
  // button.
  ActivityEnd::Celebrate(*this, TaskComplete, {HOrse}, NextBtn);
}

// ---- back to the selection screen: only the pony's own activities write their progress (HubScript)

void HorseWorkingScript::BackToScene1() { backToHub(); }

}  // namespace vet
