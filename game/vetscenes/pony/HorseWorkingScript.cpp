#include "game/vetscenes/pony/HorseWorkingScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/pony/PonyBath.h"
#include "game/vetscenes/pony/PonyFirstCheck.h"
#include "game/vetscenes/pony/PonyHairAndShoes.h"
#include "game/vetscenes/pony/PonyHoofTreatment.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/SpotProgress.h"

namespace vet {

ENG_COMPONENT(HorseWorkingScript) {
  using H = HorseWorkingScript;
  t.field("HorseFootPopup", &H::HorseFootPopup);
  t.field("PopUp", &H::PopUp);
  t.field("Brush", &H::Brush);
  t.field("HAmmer", &H::HAmmer);
  t.field("FirstMask", &H::FirstMask);
  t.field("SecondMask", &H::SecondMask);
  t.field("HooveObj", &H::HooveObj);
  t.field("POPHoove", &H::POPHoove);
  t.field("DotPOp", &H::DotPOp);
  t.field("AllColorDots", &H::AllColorDots);
  t.field("Hoove1", &H::Hoove1);
  t.field("Hoove2", &H::Hoove2);
  t.field("Hoove3", &H::Hoove3);
  t.field("Hoove1Dots", &H::Hoove1Dots);
  t.field("Hoove2Dots", &H::Hoove2Dots);
  t.field("Hoove3Dots", &H::Hoove3Dots);
  t.field("Cutter", &H::Cutter);
  t.field("Leg", &H::Leg);
  t.field("AllHorseShoe", &H::AllHorseShoe);
  t.field("HairsPopUp", &H::HairsPopUp);
  t.field("HorseHair", &H::HorseHair);
  t.field("ShoesPopUp", &H::ShoesPopUp);
  t.field("HorseShoes", &H::HorseShoes);
  t.field("ShoesCheckBtn", &H::ShoesCheckBtn);
  t.field("DoneBtn", &H::DoneBtn);
  t.field("HorseMud", &H::HorseMud);
  t.field("Sponge", &H::Sponge);
  t.field("Pipe", &H::Pipe);
  t.field("towel", &H::towel);
  t.field("Drops", &H::Drops);
  t.field("AllMuds", &H::AllMuds);
  t.field("bubble", &H::bubble);
  t.field("AllMudObj", &H::AllMudObj);
  t.field("WaterParticle", &H::WaterParticle);
  t.field("HorseSad", &H::HorseSad);
  t.field("HAppyHorse", &H::HAppyHorse);
  t.field("HOrse", &H::HOrse);
  t.field("Hand1", &H::Hand1);
  t.field("MOuse", &H::MOuse);
  t.field("NextBtn", &H::NextBtn);
  t.field("TaskComplete", &H::TaskComplete);
  t.field("winParticle", &H::winParticle);
  t.op("PopUpMethod", &H::PopUpMethod);
  t.op("FirstCheck", &H::FirstCheck);
  t.op("SecondCheck", &H::SecondCheck);
  t.op("SecondPopUpMethod", &H::SecondPopUpMethod);
  t.op("FirstClick", &H::FirstClick);
  t.op("SecondClick", &H::SecondClick);
  t.op("ThiredClick", &H::ThiredClick);
  t.op("NewSecondOne", &H::NewSecondOne);
  t.op("NewSecondSec", &H::NewSecondSec);
  t.op("NewSecondthi", &H::NewSecondthi);
  t.op("NewSecondForth", &H::NewSecondForth);
  t.op("NewSecondFifth", &H::NewSecondFifth);
  t.op("NewThirdOne", &H::NewThirdOne);
  t.op("NewThirdSec", &H::NewThirdSec);
  t.op("NewThirdthi", &H::NewThirdthi);
  t.op("NewThirdForth", &H::NewThirdForth);
  t.op("NewThirdFifth", &H::NewThirdFifth);
  t.op("CutterDone", &H::CutterDone);
  t.op("HairHorseMehtod", &H::HairHorseMehtod);
  t.op("ShoeCheck", &H::ShoeCheck);
  t.op("ShoeHorseMehtod", &H::ShoeHorseMehtod);
  t.op("DoneCheckMethod", &H::DoneCheckMethod);
  t.op("BackToScene1", &H::BackToScene1);
}

void HorseWorkingScript::onStart() {
  CanvasSteps::Publish(*this, *this);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  openStage({{Activity::PonyCheck, Stage<PonyFirstCheck>},
             {Activity::PonyTreatment, Stage<PonyHoofTreatment>},
             {Activity::PonyHair, Stage<PonyHairAndShoes>},
             {Activity::PonyBath, Stage<PonyBath>}});
}

// ---- first check

void HorseWorkingScript::PopUpMethod() { to(&PonyFirstCheck::PopUpMethod); }
void HorseWorkingScript::FirstCheck() { to(&PonyFirstCheck::FirstCheck); }
void HorseWorkingScript::SecondCheck() { to(&PonyFirstCheck::SecondCheck); }

// ---- hoof treatment: each dot is one row of HoofDotTable

void HorseWorkingScript::SecondPopUpMethod() { to(&PonyHoofTreatment::SecondPopUpMethod); }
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
void HorseWorkingScript::NewThirdFifth() { to(&PonyHoofTreatment::Press, std::size_t{12}); }
void HorseWorkingScript::CutterDone() { to(&PonyHoofTreatment::CutterDone); }

// ---- hair and shoes

void HorseWorkingScript::HairHorseMehtod(int hairvalue) { to(&PonyHairAndShoes::HairHorseMehtod, hairvalue); }
void HorseWorkingScript::ShoeCheck() { to(&PonyHairAndShoes::ShoeCheck); }
void HorseWorkingScript::ShoeHorseMehtod(int Shoevalue) { to(&PonyHairAndShoes::ShoeHorseMehtod, Shoevalue); }
void HorseWorkingScript::DoneCheckMethod() { to(&PonyHairAndShoes::DoneCheckMethod); }

// ---- shared

void HorseWorkingScript::MakeDraggable(const Ref& tool) {
  if (tool) AllToolDrag::AddTo(*tool);
}

void HorseWorkingScript::Freeze(const Ref& tool) {
  if (tool) AllToolDrag::RemoveFrom(*tool);
}

float HorseWorkingScript::WearDown(eng::GameObject& spot, float dt) {
  const float before = spot.localScale().x;
  const float after = SpotProgress::Shrink(spot, dt);
  auto* box = spot.getComponent<eng::BoxCollider>();
  if (box && after > 0 && before > 0) {
    box->size = box->size * (before / after);
    box->offset = box->offset * (before / after);
  }
  return after;
}

void HorseWorkingScript::Celebrate() {
  VetActions::Play(winParticle);
  SoundManager::Effect(&SoundManager::winSound);
}

void HorseWorkingScript::Smile() {
  VetActions::Show(HAppyHorse);
  VetActions::Hide(HorseSad);
}

void HorseWorkingScript::ShowHappyPony() {
  Smile();
  // Every activity ends with a clean pony, whatever mud it came with.
  VetActions::Hide(HorseMud);
  if (HOrse)
    if (auto* animator = HOrse->getComponent<eng::Animator>()) animator->play("PonyHappyAnim");
  VetActions::Play(TaskComplete);
  ActivityEnd::Celebrate(*this, {HOrse}, NextBtn);
}

void HorseWorkingScript::PonyFinish() {
  ShowHappyPony();
  SoundManager::Effect(&SoundManager::winSound);
}

// ---- back to the selection screen: only the pony's own activities write their progress (HubScript)

void HorseWorkingScript::BackToScene1() { backToHub(); }

}  // namespace vet
