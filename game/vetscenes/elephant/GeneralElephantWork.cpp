#include "game/vetscenes/elephant/GeneralElephantWork.h"

#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/elephant/ElephantAnts.h"
#include "game/vetscenes/elephant/ElephantBath.h"
#include "game/vetscenes/elephant/ElephantInfection.h"
#include "game/vetscenes/elephant/ElephantTreatment.h"
#include "game/vettools/AllToolDrag.h"

namespace vet {

namespace {
constexpr const char* kBody = "ElephantBody";  // hops with the happy face at the end
}  // namespace

int GeneralElephantWork::TrimCount = 0;

ENG_COMPONENT(GeneralElephantWork) {
  using G = GeneralElephantWork;
  t.field("MAgnify", &G::MAgnify);
  t.field("PLaceArea", &G::PLaceArea);
  t.field("Pop", &G::Pop);
  t.field("Hand1", &G::Hand1);
  t.field("Hand2", &G::Hand2);
  t.field("count", &G::count);
  t.field("Trimmer", &G::Trimmer);
  t.field("NoseParticle", &G::NoseParticle);
  t.field("TweeserObj", &G::TweeserObj);
  t.field("Tray", &G::Tray);
  t.field("GemsPos", &G::GemsPos);
  t.field("GermObj", &G::GermObj);
  t.field("elephantGerms", &G::elephantGerms);
  t.field("AllGerms", &G::AllGerms);
  t.field("Arrow1", &G::Arrow1);
  t.field("Arrow2", &G::Arrow2);
  t.field("AntObj", &G::AntObj);
  t.field("AntPopUp", &G::AntPopUp);
  t.field("AllAnt", &G::AllAnt);
  t.field("Hand5", &G::Hand5);
  t.field("GreenRedBtn", &G::GreenRedBtn);
  t.field("Hand3", &G::Hand3);
  t.field("Hand4", &G::Hand4);
  t.field("GreenPop", &G::GreenPop);
  t.field("MedicBottle", &G::MedicBottle);
  t.field("MedicToolDrag", &G::MedicToolDrag);
  t.field("SaprayToolDrag", &G::SaprayToolDrag);
  t.field("MedicCount", &G::MedicCount);
  t.field("SaprayCount", &G::SaprayCount);
  t.field("elephantBlueliquid", &G::elephantBlueliquid);
  t.field("elephantBlueRed", &G::elephantBlueRed);
  t.field("ObjectOn", &G::ObjectOn);
  t.field("ObjectOFF", &G::ObjectOFF);
  t.field("AllObjectON", &G::AllObjectON);
  t.field("AllObjectOFF", &G::AllObjectOFF);
  t.field("Sponge", &G::Sponge);
  t.field("Pipe", &G::Pipe);
  t.field("towel", &G::towel);
  t.field("AllMuds", &G::AllMuds);
  t.field("AllMudObj", &G::AllMudObj);
  t.field("bubble", &G::bubble);
  t.field("Drops", &G::Drops);
  t.field("WaterParticle", &G::WaterParticle);
  t.field("MOuse", &G::MOuse);
  t.field("ElephantSad", &G::ElephantSad);
  t.field("HAppyElephant", &G::HAppyElephant);
  t.field("NextBtn", &G::NextBtn);
  t.field("TaskComplete", &G::TaskComplete);
  t.field("winParticle", &G::winParticle);
  t.op("PopUpWork", &G::PopUpWork);
  t.op("TrimmerComes", &G::TrimmerComes);
  t.op("TrimmerBAck", &G::TrimmerBAck);
  t.op("TweeserandTrayOutMethod", &G::TweeserandTrayOutMethod);
  t.op("AntCheck", &G::AntCheck);
  t.op("PainDotsPopUp", &G::PainDotsPopUp);
  t.op("BackToScene", &G::BackToScene);
}

void GeneralElephantWork::onStart() {
  TrimCount = 0;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  openStage({{Activity::ElephantInfection, Stage<ElephantInfection>},
             {Activity::ElephantAnts, Stage<ElephantAnts>},
             {Activity::ElephantTreatment, Stage<ElephantTreatment>},
             {Activity::ElephantBath, Stage<ElephantBath>}});
}

void GeneralElephantWork::PopUpWork() { to(&ElephantInfection::PopUpWork); }
void GeneralElephantWork::TrimmerComes() { to(&ElephantInfection::TrimmerComes); }
void GeneralElephantWork::TrimmerBAck() { to(&ElephantInfection::TrimmerBAck); }
void GeneralElephantWork::AntCheck() { to(&ElephantAnts::AntCheck); }
void GeneralElephantWork::PainDotsPopUp() { to(&ElephantTreatment::PainDotsPopUp); }
void GeneralElephantWork::BackToScene() { backToHub(); }

void GeneralElephantWork::TweeserandTrayOutMethod() {
  if (stage<ElephantInfection>() || stage<ElephantAnts>()) tweezers_.Out();
}

void GeneralElephantWork::MakeDraggable(const Ref& tool) {
  if (tool) AllToolDrag::AddTo(*tool);
}

void GeneralElephantWork::MoveTo(const Ref& tool, eng::Vec3 to, void (*then)(GeneralElephantWork&)) {
  eng::Handle<GeneralElephantWork> self(this);
  VetActions::MoveLocalThen(tool, to, kMove, eng::Ease::OutBounce, [self, then] {
    if (self && then) then(*self);
  });
}

void GeneralElephantWork::MoveOut(const Ref& tool, void (*then)(GeneralElephantWork&)) {
  eng::Handle<GeneralElephantWork> self(this);
  auto next = [self, then] {
    if (self && then) then(*self);
  };
  if (tool) VetActions::MoveOut(*tool).onComplete(next);
  else next();
}

void GeneralElephantWork::Celebrate() {
  VetActions::Play(winParticle);
  SoundManager::Effect(&SoundManager::winSound);
}

void GeneralElephantWork::ShowHappyEnd() {
  VetActions::Hide(ElephantSad);
  VetActions::Show(HAppyElephant);
  VetActions::Play(TaskComplete);
  ActivityEnd::Celebrate(*this, {ActivityEnd::Find(kBody), HAppyElephant}, NextBtn);
}

}  // namespace vet
