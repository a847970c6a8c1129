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
#include "game/vettools/RateRequest.h"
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

HorseWorkingScript::HorseWorkingScript()
    : firstCheck_(std::make_unique<PonyFirstCheck>(*this)),
      hoof_(std::make_unique<PonyHoofTreatment>(*this)),
      hair_(std::make_unique<PonyHairAndShoes>(*this)),
      bath_(std::make_unique<PonyBath>(*this)) {}

HorseWorkingScript::~HorseWorkingScript() = default;

void HorseWorkingScript::onStart() {
  publish();
  CanvasSteps::Publish(*this, *this);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  switch (RunningActivity()) {
    case Activity::PonyCheck: firstCheck_->Start(); break;
    case Activity::PonyTreatment: hoof_->Start(); break;
    case Activity::PonyHair: hair_->Start(); break;
    case Activity::PonyBath: bath_->Start(); break;
    default: break;
  }
}

// ---- first check

void HorseWorkingScript::PopUpMethod() { firstCheck_->PopUpMethod(); }
void HorseWorkingScript::FirstCheck() { firstCheck_->FirstCheck(); }
void HorseWorkingScript::SecondCheck() { firstCheck_->SecondCheck(); }

// ---- hoof treatment: each dot is one row of HoofDotTable

void HorseWorkingScript::SecondPopUpMethod() { hoof_->SecondPopUpMethod(); }
void HorseWorkingScript::FirstClick() { hoof_->Press(0); }
void HorseWorkingScript::SecondClick() { hoof_->Press(1); }
void HorseWorkingScript::ThiredClick() { hoof_->Press(2); }
void HorseWorkingScript::NewSecondOne() { hoof_->Press(3); }
void HorseWorkingScript::NewSecondSec() { hoof_->Press(4); }
void HorseWorkingScript::NewSecondthi() { hoof_->Press(5); }
void HorseWorkingScript::NewSecondForth() { hoof_->Press(6); }
void HorseWorkingScript::NewSecondFifth() { hoof_->Press(7); }
void HorseWorkingScript::NewThirdOne() { hoof_->Press(8); }
void HorseWorkingScript::NewThirdSec() { hoof_->Press(9); }
void HorseWorkingScript::NewThirdthi() { hoof_->Press(10); }
void HorseWorkingScript::NewThirdForth() { hoof_->Press(11); }
void HorseWorkingScript::NewThirdFifth() { hoof_->Press(12); }
void HorseWorkingScript::CutterDone() { hoof_->CutterDone(); }

// ---- hair and shoes

void HorseWorkingScript::HairHorseMehtod(int hairvalue) { hair_->HairHorseMehtod(hairvalue); }
void HorseWorkingScript::ShoeCheck() { hair_->ShoeCheck(); }
void HorseWorkingScript::ShoeHorseMehtod(int Shoevalue) { hair_->ShoeHorseMehtod(Shoevalue); }
void HorseWorkingScript::DoneCheckMethod() { hair_->DoneCheckMethod(); }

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

void HorseWorkingScript::ShowHappyPony() {
  VetActions::Show(HAppyHorse);
  VetActions::Hide(HorseSad);
  if (HOrse)
    if (auto* animator = HOrse->getComponent<eng::Animator>()) animator->play("PonyHappyAnim");
  VetActions::Play(TaskComplete);
  VetActions::Show(NextBtn);
  RateRequest::Ask();
}

void HorseWorkingScript::PonyFinish() {
  ShowHappyPony();
  SoundManager::Effect(&SoundManager::winSound);
}

// ---- back to the selection screen: only the pony's own activities write their progress

void HorseWorkingScript::BackToScene1() {
  const int k = Code(RunningActivity());
  if (k >= Code(Activity::PonyCheck) && k <= Code(Activity::PonyBath)) ActivityEnd::WriteRunningProgress();
  ActivityEnd::Leave(*this);
}

}  // namespace vet
