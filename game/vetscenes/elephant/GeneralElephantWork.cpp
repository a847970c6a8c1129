/*
 * Ties the elephant scene together: it registers the scene's fields and operations by name, opens
 * the stage that fits the running activity and passes operation calls on to that stage. The stages
 * and the tweezers work on the handles, lists and counters kept here and share a few steps for
 * moving tools and celebrating. onStart has to run before the operations, since they depend on the
 * stage it opens.
 */
#include "game/vetscenes/elephant/GeneralElephantWork.h"

#include <utility>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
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

// Being static, the count outlives any one hub, so onStart has to clear it again for each visit;
// otherwise a second visit would go on from the old number.
int GeneralElephantWork::TrimCount = 0;
ENG_LAUNCH_STATE(GeneralElephantWork) { GeneralElephantWork::TrimCount = 0; }

// Each string is the name under which a member is registered, odd spelling included. Renaming a
// string cuts off whatever refers to the member by that name, while renaming only the C++ member
// does not. TrimCount is static and is not registered here.
ENG_COMPONENT(GeneralElephantWork) {
  using Hub = GeneralElephantWork;
  t.field("MAgnify", &Hub::MAgnify);
  t.field("PLaceArea", &Hub::PLaceArea);
  t.field("Pop", &Hub::Pop);
  t.field("Hand1", &Hub::Hand1);
  t.field("Hand2", &Hub::Hand2);
  t.field("count", &Hub::count);
  t.field("Trimmer", &Hub::Trimmer);
  t.field("NoseParticle", &Hub::NoseParticle);
  t.field("TweeserObj", &Hub::TweeserObj);
  t.field("Tray", &Hub::Tray);
  t.field("TrayIn", &Hub::TrayIn);
  t.field("GemsPos", &Hub::GemsPos);
  t.field("GermObj", &Hub::GermObj);
  t.field("elephantGerms", &Hub::elephantGerms);
  t.field("AllGerms", &Hub::AllGerms);
  t.field("Arrow1", &Hub::Arrow1);
  t.field("Arrow2", &Hub::Arrow2);
  t.field("AntObj", &Hub::AntObj);
  t.field("AntPopUp", &Hub::AntPopUp);
  t.field("AllAnt", &Hub::AllAnt);
  t.field("Hand5", &Hub::Hand5);
  t.field("GreenRedBtn", &Hub::GreenRedBtn);
  t.field("Hand3", &Hub::Hand3);
  t.field("Hand4", &Hub::Hand4);
  t.field("GreenPop", &Hub::GreenPop);
  t.field("MedicBottle", &Hub::MedicBottle);
  t.field("MedicToolDrag", &Hub::MedicToolDrag);
  t.field("SaprayToolDrag", &Hub::SaprayToolDrag);
  t.field("MedicCount", &Hub::MedicCount);
  t.field("SaprayCount", &Hub::SaprayCount);
  t.field("elephantBlueliquid", &Hub::elephantBlueliquid);
  t.field("elephantBlueRed", &Hub::elephantBlueRed);
  t.field("ObjectOn", &Hub::ObjectOn);
  t.field("ObjectOFF", &Hub::ObjectOFF);
  t.field("AllObjectON", &Hub::AllObjectON);
  t.field("AllObjectOFF", &Hub::AllObjectOFF);
  t.field("Sponge", &Hub::Sponge);
  t.field("Pipe", &Hub::Pipe);
  t.field("towel", &Hub::towel);
  t.field("AllMuds", &Hub::AllMuds);
  t.field("AllMudObj", &Hub::AllMudObj);
  t.field("bubble", &Hub::bubble);
  t.field("Drops", &Hub::Drops);
  t.field("WaterParticle", &Hub::WaterParticle);
  t.field("MOuse", &Hub::MOuse);
  t.field("ElephantSad", &Hub::ElephantSad);
  t.field("HAppyElephant", &Hub::HAppyElephant);
  t.field("NextBtn", &Hub::NextBtn);
  t.field("TaskComplete", &Hub::TaskComplete);
  t.field("winParticle", &Hub::winParticle);
  t.op("PopUpWork", &Hub::PopUpWork);
  t.op("TrimmerComes", &Hub::TrimmerComes);
  t.op("TrimmerBAck", &Hub::TrimmerBAck);
  t.op("TweeserandTrayOutMethod", &Hub::TweeserandTrayOutMethod);
  t.op("AntCheck", &Hub::AntCheck);
  t.op("PainDotsPopUp", &Hub::PainDotsPopUp);
  t.op("BackToScene", &Hub::BackToScene);
}

void GeneralElephantWork::onStart() {
  TrimCount = 0;
  // The table pairs each activity with its stage class, so a new activity in this scene needs an
  // entry here. The count is cleared before this call, so a stage starts from 0.
  openStage({{Activity::ElephantInfection, Stage<ElephantInfection>},
             {Activity::ElephantAnts, Stage<ElephantAnts>},
             {Activity::ElephantTreatment, Stage<ElephantTreatment>},
             {Activity::ElephantBath, Stage<ElephantBath>}});
}

// The member pointer names the stage class that an operation belongs to. A new operation needs a
// forward like these and a t.op entry above.
void GeneralElephantWork::PopUpWork() { to(&ElephantInfection::PopUpWork); }
void GeneralElephantWork::TrimmerComes() { to(&ElephantInfection::TrimmerComes); }
void GeneralElephantWork::TrimmerBAck() { to(&ElephantInfection::TrimmerBAck); }
void GeneralElephantWork::AntCheck() { to(&ElephantAnts::AntCheck); }
void GeneralElephantWork::PainDotsPopUp() { to(&ElephantTreatment::PainDotsPopUp); }
void GeneralElephantWork::BackToScene() { backToHub(); }

void GeneralElephantWork::TweeserandTrayOutMethod() {
  // Two stages share this exit, so the check names both instead of forwarding to one class. The
  // tweezers belong to the hub and exist in the treatment and the bath too, where this test keeps
  // the exit from running. Nothing here remembers an earlier call: a second one would celebrate
  // and start the exit again.
  if (stage<ElephantInfection>() || stage<ElephantAnts>()) tweezers_.Out();
}

void GeneralElephantWork::MakeDraggable(const Ref& tool) {
  if (tool) AllToolDrag::AddTo(*tool);
}

eng::TweenRef GeneralElephantWork::MoveTo(const Ref& tool, eng::Vec3 to) {
  return ObjectSteps::MoveLocalTo(tool, to, kMove, eng::Ease::OutBounce);
}

// ObjectSteps::MoveOut takes the object itself, so the handle has to be tested before it is
// dereferenced.
eng::TweenRef GeneralElephantWork::MoveOut(const Ref& tool) { return tool ? ObjectSteps::MoveOut(*tool) : eng::TweenRef{}; }

// The parameters are taken by value because the sequence goes on after the caller's statement has
// ended; references could dangle across the wait.
eng::Sequence GeneralElephantWork::BringTool(Ref tool, eng::Vec3 to, Ref target) {
  co_await MoveTo(tool, to).finished();
  // The drag is added only after the arrival, so that the child's drag and the incoming move do
  // not both set the position. MakeDraggable tests the handle again, which covers a tool that went
  // away during the wait.
  MakeDraggable(tool);
  IdleHint::WaitForDrag(tool, target);
}

void GeneralElephantWork::Celebrate() {
  ObjectSteps::Play(winParticle);
  SoundManager::Effect(&SoundManager::winSound);
}

void GeneralElephantWork::ShowHappyEnd() {
  ObjectSteps::Hide(ElephantSad);
  ObjectSteps::Show(HAppyElephant);
  // The body has no field in the hub, so it is looked up by its name; renaming the scene object
  // means changing kBody too.
  ActivityEnd::Celebrate(*this, TaskComplete, {ActivityEnd::Find(kBody), HAppyElephant}, NextBtn);
}

}  // namespace vet
