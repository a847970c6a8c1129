// The elephant infection's rows: what the tools and the contact components do in this activity. Its scene
// script is GeneralElephantWork (stages in ElephantInfection and ElephantTweezers); every row reaches it
// through its `instance` and does nothing without one.
#include <string>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/ElephantInfection.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/NoseDown.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/SpotProgress.h"
#include "game/vettools/ToolReactionTable.h"
#include "game/vettools/TrimCollision.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::ElephantInfection;
constexpr float kNearPlace = 1.0f;  // the glass is on the trunk closer than this
constexpr float kBubbleSwell = 1.1f, kBubbleSeconds = 0.5f;

Hub* hub() { return Hub::instance.get(); }

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"MagnifyingGlassObj"}, kThis, {Steps::Show(&Hub::Arrow2)}},
    {ToolPhase::Press, {"TweeserObj"}, kThis,
     {Steps::PlayClip(&Hub::TweeserObj, "TweeserIdelAnim"), Steps::Highlight(&Hub::elephantGerms, "FadeEffect")}},
    {ToolPhase::Press, {"Timmer"}, std::nullopt,
     {Steps::AnimatorOff(), Steps::Sound(&SoundManager::PlayOtherLoop, &SoundManager::Sitar), Steps::Hide(&Hub::MOuse)}},

    {ToolPhase::Drag, {"MagnifyingGlassObj"}, kThis, {Steps::WhenNear(&Hub::PLaceArea, kNearPlace, &Hub::PopUpWork)}},

    {ToolPhase::Release, {"MagnifyingGlassObj"}, kThis, {Steps::Hide(&Hub::Arrow2)}},
    {ToolPhase::Release, {"TweeserObj"}, kThis,
     {Steps::PlayClip(&Hub::TweeserObj, "TweeserAnim0"), Steps::Highlight(&Hub::elephantGerms, "FadeIdelAnim")}},
    {ToolPhase::Release, {"Timmer"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::Sound(&SoundManager::StopOtherLoop), Steps::Show(&Hub::MOuse), Steps::AnimatorOn()}},
});

// ---- the nose bubbles: each one swells and pops, and counts once

// A sequence of the hub: the bubble swells, then pops to nothing, and counts.
eng::Sequence swellAndPop(Hub& h, eng::Handle<eng::GameObject> bubble) {
  co_await ObjectSteps::ScaleTo(bubble, kBubbleSwell, kBubbleSeconds, eng::Ease::InOutBounce).finished();
  co_await ObjectSteps::ScaleTo(bubble, 0, kBubbleSeconds, eng::Ease::InOutBounce).finished();
  ++h.count;
  eng::Log::info("Count:" + std::to_string(h.count));
  h.TrimmerComes();
}

void popBubble(Encounter<NoseDown>& t, Hub::Ref Hub::*hand) {
  Hub* h = hub();
  if (!h) return;
  ObjectSteps::Hide(h->*hand);
  if (auto* infection = h->stage<ElephantInfection>()) infection->WaitForBubble();
  h->startSequence(swellAndPop(*h, eng::Handle<eng::GameObject>(&t.own())));
}

[[maybe_unused]] const bool kBubbles = ContactRows<NoseDown>::Add({
    {kThis, Match::Name(ElephantInfection::kBubble1), Match::Any(), ContactPhase::Tap,
     [](Encounter<NoseDown>& t) { popBubble(t, &Hub::Hand1); }},
    {kThis, Match::Name(ElephantInfection::kBubble2), Match::Any(), ContactPhase::Tap,
     [](Encounter<NoseDown>& t) { popBubble(t, &Hub::Hand2); }},
});

// ---- the trimmer: a tuft is done (TrimCollision destroys it after this row)

[[maybe_unused]] const bool kTrim = ContactRows<TrimCollision>::Add({
    {kThis, Match::Name(TrimCollision::kTrimmer), Match::Tag(TrimCollision::kTuftTag), ContactPhase::Done,
     [](Encounter<TrimCollision>& t) {
       Hub* h = hub();
       if (!h) return;
       if (h->NoseParticle) h->NoseParticle->stop();
       ++Hub::TrimCount;
       eng::Log::info("Trim Count:" + std::to_string(Hub::TrimCount));
       if (Hub::TrimCount != ElephantInfection::kTufts) {
         if (auto* infection = h->stage<ElephantInfection>()) infection->WaitForTuft(t.other);
         return;
       }
       h->TrimmerBAck();
       eng::Log::info("Trim Count:" + std::to_string(Hub::TrimCount));
       SpotProgress::StopAllLoops();
       ObjectSteps::Hide(h->MOuse);
       eng::Log::info("ASAs");
     }},
});

// ---- the germs: the tweezers' picking point and the tray

[[maybe_unused]] const bool kGerms = ElephantTweezers::AddRows(kThis, ElephantTweezers::kGerms);

}  // namespace
}  // namespace vet
