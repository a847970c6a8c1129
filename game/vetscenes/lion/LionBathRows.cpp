// The lion bath's rows: the hint and the water while a bath tool is held, and what follows each finished
// spot (WashCollision's Done rows): the sponge passes on to the hose, the hose to the towel, the towel ends
// the bath. Its scene script is LionBathWork; every row reaches it through its `instance`.
#include "engine/anim/ParticleSystem.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/lion/LionBathWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/RateRequest.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/VetActions.h"
#include "game/vettools/WashCollision.h"

namespace vet {
namespace {

using Bath = LionBathWork;
using Script = eng::Handle<Bath>;
using S = ToolSteps;

constexpr Activity kThis = Activity::LionBath;
const eng::Vec3 kPipeRest{6, -3.8f, 0};
const eng::Vec3 kTowelRest{5.2f, -3.8f, 0};

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"Sponge"}, kThis, {S::Hide(&Bath::MOuse)}},
    {ToolPhase::Press, {"Pipe"}, kThis, {S::Hide(&Bath::MOuse), S::Play(&Bath::WaterParticle)}},
    {ToolPhase::Press, {"Towel"}, kThis, {S::Hide(&Bath::MOuse)}},
    {ToolPhase::Release, {"Sponge"}, kThis, {S::Show(&Bath::MOuse)}},
    {ToolPhase::Release, {"Pipe"}, kThis, {S::Show(&Bath::MOuse), S::Stop(&Bath::WaterParticle)}},
    {ToolPhase::Release, {"Towel"}, kThis, {S::Show(&Bath::MOuse)}},
});

// The next tool comes to its resting place, then it can be taken and the hint shows it.
void bringIn(const Script& bath, Bath::Ref Bath::*tool, eng::Vec3 rest) {
  eng::GameObject* t = ((*bath).*tool).get();
  if (!t) return;
  VetActions::EntryTween(*t, rest).onComplete([bath, tool] {
    if (!bath) return;
    if (eng::GameObject* arrived = ((*bath).*tool).get()) AllToolDrag::AddTo(*arrived);
    VetActions::Show(bath->MOuse);
  });
}

// The foam is thick and the sponge has left: the hose comes, and the mud becomes touchable.
void soaped(Touch<WashCollision>&) {
  Bath* bath = Bath::instance.get();
  if (!bath) return;
  SoundManager::Effect(&SoundManager::winSound);
  VetActions::Play(bath->winParticle);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  bringIn(Script(bath), &Bath::Pipe, kPipeRest);
  for (const auto& mud : bath->AllMuds) VetActions::AddCollider(mud);
  VetActions::Play(bath->winParticle);
}

// The foam and the mud are rinsed away: the hose leaves, the drops show and the towel comes.
void rinsed(Touch<WashCollision>&) {
  Bath* bath = Bath::instance.get();
  if (!bath || !AllToolDrag::InStep(bath->Pipe.get())) return;
  VetActions::Hide(bath->AllMudObj);
  VetActions::Hide(bath->bubble);
  AllToolDrag::RemoveFrom(*bath->Pipe);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopLoop();
  VetActions::Play(bath->winParticle);
  SoundManager::Effect(&SoundManager::winSound);
  Script script(bath);
  VetActions::MoveOut(*bath->Pipe).onComplete([script] {
    if (!script) return;
    bringIn(script, &Bath::towel, kTowelRest);
    VetActions::Show(script->Drops);
    VetActions::Play(script->winParticle);
  });
}

// The lion is dry: the towel leaves and the happy lion and the next button show.
void dried(Touch<WashCollision>& t) {
  Bath* bath = Bath::instance.get();
  if (!bath || !AllToolDrag::InStep(&t.own())) return;
  VetActions::Hide(bath->Drops);
  AllToolDrag::RemoveFrom(t.own());
  SoundManager::Effect(&SoundManager::winSound);
  Script script(bath);
  VetActions::MoveOut(t.own()).onComplete([script] {
    if (!script) return;
    VetActions::Show(script->HAppyElephant);
    VetActions::Hide(script->ElephantSad);
    VetActions::Show(script->NextBtn);
    VetActions::Play(script->TaskComplete);
    RateRequest::Ask();
  });
}

[[maybe_unused]] const bool kWash = ContactRows<WashCollision>::Add({
    {kThis, Match::Name(WashCollision::kSponge), Match::Any(), ContactPhase::Done, soaped},
    {kThis, Match::Name(WashCollision::kShower), Match::Tag(WashCollision::kBubbleTag), ContactPhase::Done, rinsed},
    {kThis, Match::Name(WashCollision::kTowel), Match::Tag(WashCollision::kDropTag), ContactPhase::Done, dried},
});

}  // namespace
}  // namespace vet
