// The elephant treatment's rows: the bottle's tap and pour, the dropper and the spray on the spots. Its scene
// script is GeneralElephantWork (stages in ElephantTreatment); every row reaches it through its `instance` and
// does nothing without one.
#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/ElephantTreatment.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AniamtionHandler.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

using Hub = GeneralElephantWork;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::ElephantTreatment;
// The sore dots and the rash are both matched by this one tag; the name of the touching tool
// decides whether a spot gets medicine or spray.
constexpr const char* kSpotTag = "Hair";

Hub* hub() { return Hub::instance.get(); }
// Null when there is no hub, so the rows test the result before using it. The stage is looked up
// afresh at each contact and not kept.
ElephantTreatment* treatment() {
  Hub* h = hub();
  return h ? h->stage<ElephantTreatment>() : nullptr;
}

// The constant is there to run Add during static initialisation, which registers the rows without
// a call from elsewhere. Pressing a tool highlights its own list of spots and releasing it sets
// them back to idle; finished spots have left the list by then.
[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"MedicToolDrag"}, kThis,
     {Steps::Highlight(&Hub::elephantBlueliquid, "FadeEffect"), Steps::PlayClip(&Hub::MedicToolDrag, "KnifeIdealAnim")}},
    {ToolPhase::Press, {"SaprayToolDrag"}, std::nullopt,
     {Steps::Sound(&SoundManager::FireOtherLoop, &SoundManager::Sapray), Steps::Hide(&Hub::MOuse),
      Steps::Highlight(&Hub::elephantBlueRed, "FadeEffect")}},

    {ToolPhase::Release, {"MedicToolDrag"}, kThis,
     {Steps::Highlight(&Hub::elephantBlueliquid, "FadeIdelAnim"), Steps::PlayClip(&Hub::MedicToolDrag, "KnifeAnim")}},
    {ToolPhase::Release, {"SaprayToolDrag"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::Sound(&SoundManager::FireStopOtherLoop), Steps::AnimatorOn(),
      Steps::Highlight(&Hub::elephantBlueRed, "FadeIdelAnim")}},
});

// The bottle pours when tapped; its pouring animation's cue shows the dropper.
[[maybe_unused]] const bool kBottle = ContactRows<RainBowDown>::Add({
    {kThis, Match::Name("MedicineBottle"), Match::Any(), ContactPhase::Tap,
     [](Encounter<RainBowDown>& t) {
       t.self.Answer();
       Hub* h = hub();
       if (!h || !h->MedicBottle) return;
       // The tap only starts the animation. The dropper waits for the cue row below, so it appears
       // when the pour reaches its cue.
       if (auto* animator = h->MedicBottle->getComponent<eng::Animator>()) animator->setEnabled(true);
     }},
});

[[maybe_unused]] const bool kPour = ContactRows<AniamtionHandler>::Add({
    {kThis, Match::Any(), Match::Name(AniamtionHandler::kMedicCue), ContactPhase::Cue,
     [](Encounter<AniamtionHandler>&) {
       if (ElephantTreatment* s = treatment()) s->MedicineOut();
     }},
});

// These rows answer the beginning of a contact, so a tool held still on a spot shifts its opacity
// by a single step; the child has to rub on and off the spot to finish it.
[[maybe_unused]] const bool kSpots = ContactRows<SawalloCollision>::Add({
    {kThis, Match::Tag(kSpotTag), Match::Name("MedicToolDrag"), ContactPhase::Begin,
     [](Encounter<SawalloCollision>& t) {
       if (ElephantTreatment* s = treatment(); s && t.other) s->Medicine(t.own(), *t.other, t.dt);
     }},
    {kThis, Match::Tag(kSpotTag), Match::Name("SaprayToolDrag"), ContactPhase::Begin,
     [](Encounter<SawalloCollision>& t) {
       if (ElephantTreatment* s = treatment(); s && t.other) s->Spray(t.own(), *t.other, t.dt);
     }},
});

}  // namespace
}  // namespace vet
