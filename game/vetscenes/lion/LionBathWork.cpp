#include "game/vetscenes/lion/LionBathWork.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"

namespace vet {

ENG_COMPONENT(LionBathWork) {
  using L = LionBathWork;
  t.field("Sponge", &L::Sponge);
  t.field("Pipe", &L::Pipe);
  t.field("towel", &L::towel);
  t.field("AllMuds", &L::AllMuds);
  t.field("Drops", &L::Drops);
  t.field("bubble", &L::bubble);
  t.field("AllMudObj", &L::AllMudObj);
  t.field("ElephantSad", &L::ElephantSad);
  t.field("HAppyElephant", &L::HAppyElephant);
  t.field("Elephant", &L::Elephant);
  t.field("NextBtn", &L::NextBtn);
  t.field("MOuse", &L::MOuse);
  t.field("TaskComplete", &L::TaskComplete);
  t.field("winParticle", &L::winParticle);
  t.field("WaterParticle", &L::WaterParticle);
  t.op("BackToScene", &L::BackToScene);
}

void LionBathWork::onStart() {
  publish();
  VetActions::RequireName(*this, "LionBathWork", "Sponge", Sponge, "Sponge");
  VetActions::RequireName(*this, "LionBathWork", "Pipe", Pipe, "Pipe");
  VetActions::RequireName(*this, "LionBathWork", "towel", towel, "Towel");
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  SoundManager::Effect(&SoundManager::ArrowSound);
  bringIn(&LionBathWork::Sponge, "Sponge", kSpongeRest, &LionBathWork::bubble, &LionBathWork::Soaped);
}

void LionBathWork::bringIn(Ref LionBathWork::*tool, const char* field, eng::Vec3 rest, Ref LionBathWork::*spots,
                           void (LionBathWork::*skip)()) {
  eng::GameObject* t = (this->*tool).get();
  if (!t) {
    VetActions::ReportMissing(*this, "LionBathWork", field);
    (this->*skip)();
    return;
  }
  eng::Handle<LionBathWork> self(this);
  VetActions::EntryTween(*t, rest).onComplete([self, tool, spots] {
    if (!self) return;
    if (eng::GameObject* arrived = ((*self).*tool).get()) AllToolDrag::AddTo(*arrived);
    VetActions::Show(self->MOuse);
    IdleHint::WaitForDrag((*self).*tool, VetActions::FirstChild((*self).*spots));
  });
}

void LionBathWork::Soaped() {
  IdleHint::Stop();
  celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  for (const auto& mud : AllMuds) VetActions::AddCollider(mud);
  bringIn(&LionBathWork::Pipe, "Pipe", kPipeRest, &LionBathWork::bubble, &LionBathWork::Rinsed);
}

void LionBathWork::Rinsed() {
  IdleHint::Stop();
  VetActions::Hide(AllMudObj);
  VetActions::Hide(bubble);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
  celebrate();
  eng::Handle<LionBathWork> self(this);
  auto towelComes = [self] {
    if (!self) return;
    VetActions::Show(self->Drops);
    VetActions::Play(self->winParticle);
    self->bringIn(&LionBathWork::towel, "towel", kTowelRest, &LionBathWork::Drops, &LionBathWork::Dried);
  };
  if (!Pipe) {
    towelComes();
    return;
  }
  AllToolDrag::RemoveFrom(*Pipe);
  // The hose leaves while held: its release, which would turn the water off, never comes.
  if (WaterParticle) WaterParticle->stop();
  VetActions::MoveOut(*Pipe).onComplete(towelComes);
}

void LionBathWork::Dried() {
  IdleHint::Stop();
  VetActions::Hide(Drops);
  SoundManager::Effect(&SoundManager::winSound);
  eng::Handle<LionBathWork> self(this);
  auto happy = [self] {
    if (!self) return;
    VetActions::Show(self->HAppyElephant);
    VetActions::Hide(self->ElephantSad);
    VetActions::Play(self->TaskComplete);
    ActivityEnd::Celebrate(*self, {self->Elephant, self->HAppyElephant}, self->NextBtn);
  };
  if (!towel) {
    happy();
    return;
  }
  AllToolDrag::RemoveFrom(*towel);
  VetActions::MoveOut(*towel).onComplete(happy);
}

void LionBathWork::BackToScene() {
  ActivityEnd::WriteProgress(Activity::LionBath);
  ActivityEnd::Leave(*this);
}

void LionBathWork::celebrate() {
  SoundManager::Effect(&SoundManager::winSound);
  VetActions::Play(winParticle);
}

}  // namespace vet
