// The lion hair activity's rows: the brush's hint while it is held, and the tangled hair under the brush
// (HairCollision): the brushing effect plays while they touch and stops when they part; when the tangles have
// faded away the step, and the activity, ends. Its scene script is LionBrushScene; every row reaches it
// through its `instance` and does nothing without one.
#include "engine/api/Anim.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/lion/LionBrushScene.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/HairCollision.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

using Brush = LionBrushScene;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::LionHair;

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {HairCollision::kBrush}, std::nullopt, {Steps::Hide(&Brush::Mouse), Steps::AnimatorOff()}},
    {ToolPhase::Release, {HairCollision::kBrush}, std::nullopt, {Steps::ReturnGlide(), Steps::AnimatorOn(), Steps::Show(&Brush::Mouse)}},
});

eng::ParticleSystem* brushing() {
  Brush* l = Brush::instance.get();
  return l ? l->HairParticle.get() : nullptr;
}

[[maybe_unused]] const bool kHair = ContactRows<HairCollision>::Add({
    // Brushing shows while the brush touches (a running effect goes on rather than starting over), and it
    // sounds: the soft brushing loop, which stops when the finger lifts or the brush leaves the mane.
    {std::nullopt, Match::Any(), Match::Name(HairCollision::kBrush), ContactPhase::Stay,
     [](Encounter<HairCollision>&) {
       if (eng::ParticleSystem* p = brushing(); p && !p->isPlaying()) p->play();
       if (SoundManager* sound = SoundManager::instance.get()) sound->PlayOtherLoop(sound->FireSound);
     }},
    // The tangles are gone; once only, as the brush leaves its step at once.
    {std::nullopt, Match::Any(), Match::Name(HairCollision::kBrush), ContactPhase::Done,
     [](Encounter<HairCollision>& t) {
       Brush* l = Brush::instance.get();
       if (l && AllToolDrag::InStep(t.other)) l->Brushed();
     }},
    {kThis, Match::Any(), Match::Any(), ContactPhase::End,
     [](Encounter<HairCollision>&) {
       if (eng::ParticleSystem* p = brushing()) p->stop();
       if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
     }},
});

}  // namespace
}  // namespace vet
