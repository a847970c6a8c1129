/*
 * Runs the bath as a chain in which the end of one tool's step starts the next. bringIn sends a
 * tool to its resting place, and the sequence comeIn makes it draggable once it is there. Soaped,
 * Rinsed and Dried end the steps when the washing contacts call them; each stops the idle hint
 * first, then hands over. Rinsed and Dried also wait, through towelComes and happyEnd, for the old
 * tool to move out.
 */
#include "game/vetscenes/lion/LionBathWork.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"

namespace vet {

ENG_COMPONENT(LionBathWork) {
  using Bath = LionBathWork;
  t.field("Sponge", &Bath::Sponge);
  t.field("Pipe", &Bath::Pipe);
  t.field("towel", &Bath::towel);
  t.field("AllMuds", &Bath::AllMuds);
  t.field("Drops", &Bath::Drops);
  t.field("bubble", &Bath::bubble);
  t.field("AllMudObj", &Bath::AllMudObj);
  t.field("ElephantSad", &Bath::ElephantSad);
  t.field("HAppyElephant", &Bath::HAppyElephant);
  t.field("Elephant", &Bath::Elephant);
  t.field("NextBtn", &Bath::NextBtn);
  t.field("MOuse", &Bath::MOuse);
  t.field("TaskComplete", &Bath::TaskComplete);
  t.field("winParticle", &Bath::winParticle);
  t.field("WaterParticle", &Bath::WaterParticle);
  t.op("BackToScene", &Bath::BackToScene);
}

void LionBathWork::onStart() {
  publish();
  // The last argument is the object's name in the scene; for the towel it differs from the field
  // by its capital.
  ObjectSteps::RequireName(*this, "LionBathWork", "Sponge", Sponge, "Sponge");
  ObjectSteps::RequireName(*this, "LionBathWork", "Pipe", Pipe, "Pipe");
  ObjectSteps::RequireName(*this, "LionBathWork", "towel", towel, "Towel");
  SoundManager::Effect(&SoundManager::ArrowSound);
  bringIn(&LionBathWork::Sponge, "Sponge", kSpongeRest, &LionBathWork::bubble, &LionBathWork::Soaped);
}

void LionBathWork::bringIn(Ref LionBathWork::*tool, const char* field, eng::Vec3 rest, Ref LionBathWork::*spots,
                           void (LionBathWork::*skip)()) {
  eng::GameObject* t = (this->*tool).get();
  // Skipping keeps the chain going: with neither sponge nor pipe, onStart runs straight through
  // Soaped into Rinsed, and the towel is tried next.
  if (!t) {
    ObjectSteps::ReportMissing(*this, "LionBathWork", field);
    (this->*skip)();
    return;
  }
  startSequence(comeIn(ObjectSteps::EntryTween(*t, rest), tool, spots));
}

eng::Sequence LionBathWork::comeIn(eng::TweenRef entry, Ref LionBathWork::*tool, Ref LionBathWork::*spots) {
  co_await entry.finished();
  // The drag component waits for the arrival, so a finger cannot pull against the entry tween. The
  // handle is read again because the tool may have gone during the wait.
  if (eng::GameObject* arrived = (this->*tool).get()) AllToolDrag::AddTo(*arrived);
  ObjectSteps::Show(MOuse);
  IdleHint::WaitForDrag(this->*tool, ObjectSteps::FirstChild(this->*spots));
}

void LionBathWork::Soaped() {
  IdleHint::Stop();
  celebrate();
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  for (const auto& mud : AllMuds) ObjectSteps::AddCollider(mud);
  bringIn(&LionBathWork::Pipe, "Pipe", kPipeRest, &LionBathWork::bubble, &LionBathWork::Rinsed);
}

void LionBathWork::Rinsed() {
  IdleHint::Stop();
  ObjectSteps::Hide(AllMudObj);
  ObjectSteps::Hide(bubble);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
  celebrate();
  // Stays empty without a pipe, so towelComes has nothing to wait for and the towel step still
  // follows.
  eng::TweenRef pipeOut;
  if (Pipe) {
    AllToolDrag::RemoveFrom(*Pipe);
    // The hose leaves while held: its release, which would turn the water off, never comes.
    if (WaterParticle) WaterParticle->stop();
    pipeOut = ObjectSteps::MoveOut(*Pipe);
  }
  startSequence(towelComes(pipeOut));
}

eng::Sequence LionBathWork::towelComes(eng::TweenRef pipeOut) {
  co_await pipeOut.finished();
  // The drops show before bringIn, as they are what the towel dries and its hint aims at their
  // first child. If the towel is missing, Dried hides them again within the same call.
  ObjectSteps::Show(Drops);
  ObjectSteps::Play(winParticle);
  bringIn(&LionBathWork::towel, "towel", kTowelRest, &LionBathWork::Drops, &LionBathWork::Dried);
}

void LionBathWork::Dried() {
  IdleHint::Stop();
  ObjectSteps::Hide(Drops);
  SoundManager::Effect(&SoundManager::winSound);
  eng::TweenRef towelOut;
  if (towel) {
    AllToolDrag::RemoveFrom(*towel);
    towelOut = ObjectSteps::MoveOut(*towel);
  }
  startSequence(happyEnd(towelOut));
}

eng::Sequence LionBathWork::happyEnd(eng::TweenRef towelOut) {
  co_await towelOut.finished();
  ObjectSteps::Show(HAppyElephant);
  // The sad look stays until the towel is away, then both looks change in one go.
  ObjectSteps::Hide(ElephantSad);
  ActivityEnd::Celebrate(*this, TaskComplete, {Elephant, HAppyElephant}, NextBtn);
}

void LionBathWork::BackToScene() { ActivityEnd::Finish(*this); }

void LionBathWork::celebrate() {
  SoundManager::Effect(&SoundManager::winSound);
  ObjectSteps::Play(winParticle);
}

}  // namespace vet
