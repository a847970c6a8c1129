// Sections: tools; the germs: the tweezers' picking point and the tray; the knife's cuts; the drains and the bottle
//   (taps); the dropper treats the scars; the last one ends the activity.
// The lion infection's rows: what the tools and the contact components do in this activity. Its scene script
// is GeneralLionWorkingScript; every row reaches it through its `instance` and does nothing without one.
#include <functional>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vetscenes/lion/GeneralLionWorkingScript.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/AniamtionHandler.h"
#include "game/vettools/CollisionForTray.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/GemsCollision.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/RainBowDown.h"
#include "game/vettools/SawalloCollision.h"
#include "game/vettools/ToolReactionTable.h"

namespace vet {
namespace {

constexpr const char* kBody = "LionBody";  // hops with the happy face at the end
constexpr const char* kDabSound = "sounds/dab.wav";  // each sore spot the dropper treats

using Lion = GeneralLionWorkingScript;
using Script = eng::Handle<Lion>;
using Steps = ToolSteps;

constexpr Activity kThis = Activity::LionInfection;
constexpr int kBatch = 7;                    // germs in the tray before the tweezers leave
constexpr eng::Ease kDefault = eng::kDefaultEase;
const eng::Vec3 kAway{20, 5, 0};             // off the right edge, where the bottle and the dropper leave to
const eng::Vec3 kBowlAway{-12.72f, 0.43f, 0};

Lion* lion() { return Lion::instance.get(); }

void scale(const Lion::Ref& o, float to, float seconds) {
  if (o) ObjectSteps::Scale(*o, to, seconds);
}

// ---- tools

[[maybe_unused]] const bool kTools = ToolReactionTable::Add({
    {ToolPhase::Press, {"MagnifyingGlassObj"}, kThis, {Steps::Show(&Lion::Arrow1)}},
    {ToolPhase::Press, {"TweeserObj"}, kThis,
     {Steps::PlayClip(&Lion::Tweeser, "TweeserIdelAnim"), Steps::Highlight(&Lion::ToolPickerJunks, "FadeEffect")}},
    {ToolPhase::Press, {"MedicToolDrag"}, kThis,
     {Steps::Highlight(&Lion::BlueScare, "FadeEffect"), Steps::PlayClip(&Lion::MedicToolDrag, "KnifeIdealAnim")}},
    {ToolPhase::Press, {"Kinfe"}, std::nullopt,
     {Steps::PlayClip(&Lion::Knife, "KnifeIdealAnim"), Steps::PlayClipOnFirst(&Lion::GumSawallow, "FadeEffect")}},

    {ToolPhase::Drag, {"MagnifyingGlassObj"}, kThis, {Steps::WhenNear(&Lion::BrokenTeath, 1.0f, &Lion::MagnifyWorkMethod)}},

    {ToolPhase::Release, {"MagnifyingGlassObj"}, kThis, {Steps::Hide(&Lion::Arrow1)}},
    {ToolPhase::Release, {"TweeserObj"}, kThis,
     {Steps::PlayClip(&Lion::Tweeser, "TweeserAnim0"), Steps::Highlight(&Lion::ToolPickerJunks, "FadeIdelAnim")}},
    {ToolPhase::Release, {"Kinfe"}, std::nullopt,
     {Steps::ReturnGlide(), Steps::PlayClipOnFirst(&Lion::GumSawallow, "FadeIdelAnim"), Steps::PlayClip(&Lion::Knife, "KnifeAnim")}},
    {ToolPhase::Release, {"MedicToolDrag"}, kThis,
     {Steps::Highlight(&Lion::BlueScare, "FadeIdelAnim"), Steps::PlayClip(&Lion::MedicToolDrag, "KnifeAnim")}},
});

// ---- the germs: the tweezers' picking point and the tray

void pickGerm(Encounter<GemsCollision>& t) {
  Lion* l = lion();
  if (!l) return;
  ObjectSteps::PlayClip(l->Tweeser, "TweeserPickAnim");
  ObjectSteps::PlayClipOnEach(l->ToolPickerJunks, "FadeIdelAnim");
  ObjectSteps::Remove(l->ToolPickerJunks, t.other);
}

void dropGerm(Encounter<CollisionForTray>& t) {
  Lion* l = lion();
  if (!l || !t.other) return;
  eng::GameObject& germ = *t.other;
  CollisionForTray& tray = t.self;
  germ.setParent(nullptr, true);
  ObjectSteps::Hide(l->Arrow4);
  if (l->GemsPos.empty()) {
    eng::Log::warning("CollisionForTray: GeneralLionWorkingScript.GemsPos is empty");
  } else {
    eng::Vec3 slot = l->GemsPos[static_cast<std::size_t>(tray.R) % l->GemsPos.size()];
    germ.setPosition(slot);
    eng::Tween::jump(germ, slot, 0.5f, 1, 0.5f);
  }
  ObjectSteps::DestroyCollider(germ);
  ObjectSteps::PlayClip(l->Tweeser, "TweeserDropAnim");
  ObjectSteps::PlayClipOnEach(l->ToolPickerJunks, "FadeEffect");
  if (l->GermObj) {
    l->stop = true;
    CollisionForTray::Rearm<GemsCollision>(*l->GermObj);
    l->stop = false;
  }
  if (++tray.count == kBatch) {
    ObjectSteps::Hide(l->Arrow4);
    l->TweeserandTrayOutMethod();
    tray.count = 0;
  } else {
    l->HintNextGerm();
  }
}

// The picking point takes germs in whatever activity it runs (its scene is the lion's).
[[maybe_unused]] const bool kGerms = ContactRows<GemsCollision>::Add({
    {std::nullopt, Match::Name(GemsCollision::kPickerName), Match::Tag(GemsCollision::kGermTag), ContactPhase::Begin,
     pickGerm},
    {std::nullopt, Match::Name(GemsCollision::kPickerName), Match::Any(), ContactPhase::Done,
     [](Encounter<GemsCollision>&) {
       Lion* l = lion();
       if (!l) return;
       ObjectSteps::Show(l->Arrow4);
       IdleHint::WaitForDrag(l->Tweeser, l->GemsTray, l->GermObj);
     }},
});

[[maybe_unused]] const bool kTray = ContactRows<CollisionForTray>::Add({
    {kThis, Match::Name(CollisionForTray::kDropZoneName), Match::Tag(GemsCollision::kGermTag), ContactPhase::Begin,
     dropGerm},
});

// ---- the knife's cuts

void cut(Encounter<SawalloCollision>& t, void (Lion::*step)()) {
  Lion* l = lion();
  if (!l) return;
  ObjectSteps::PlayClipOnFirst(l->GumSawallow, "FadeIdelAnim");
  ObjectSteps::Remove(l->GumSawallow, &t.own());
  (l->*step)();
}

// ---- the drains and the bottle (taps)

// A target answers only once its pointing hand is shown, so a hint never comes up after its target is done.
bool waitsForItsHint(const Lion::Ref& hint) { return hint && !hint->activeInHierarchy(); }

// One drain of a cut: its hand, its swelling, its stream, how full the bowl gets and when the swoosh plays.
struct Drain {
  Lion::Ref Lion::*hand;
  Lion::Ref Lion::*swelling;
  Lion::Ref Lion::*flow;
  float bowlFill;
  bool soundAsBowlLeaves;
};

// What both drains share, the start of each drain's sequence: the cut's hand goes, its swelling shrinks away
// while its stream fills the bowl (the tween returned). The drain's sequence then stops the stream and sends the
// bowl away (takeBowl). The second drain's swoosh sounds as the bowl sets off, the first one's after it has
// gone (with the knife's return).
eng::TweenRef fillBowl(Lion& l, const Drain& d) {
  ObjectSteps::HideAndSwitchOff(l.*d.hand);
  scale(l.*d.swelling, 0, 1);
  scale(l.*d.flow, 0.6f, 1);
  return ObjectSteps::ScaleTo(l.RainbowinBowl, d.bowlFill, 1, kDefault);
}

eng::TweenRef takeBowl(Lion& l, const Drain& d) {
  scale(l.*d.flow, 0, 0.5f);
  if (d.soundAsBowlLeaves) SoundManager::Effect(&SoundManager::ArrowSound);
  return ObjectSteps::MoveLocalTo(l.GreenBowl, kBowlAway, 1, eng::Ease::InBounce);
}

// The upper cut drains; the knife, a little bigger, is ready for the second cut. A sequence of the script.
eng::Sequence drainFirst(Lion& l) {
  const Drain d{&Lion::Hand1, &Lion::GumSawallowUpper, &Lion::RainbowFall, 0.9f, false};
  co_await fillBowl(l, d).finished();
  co_await takeBowl(l, d).finished();
  scale(l.RainbowinBowl, 0, 0.1f);
  SoundManager::Effect(&SoundManager::ArrowSound);
  co_await ObjectSteps::ScaleTo(l.Knife, 0.5f, 0.5f, eng::Ease::OutBounce).finished();
  if (l.Knife) {
    AllToolDrag::AddTo(*l.Knife);
    l.RestoreKnifeCollider();
  }
  ObjectSteps::PlayClip(l.Knife, "KnifeAnim");
  ObjectSteps::SetColliderEnabled(l.GumSawallowLower, true);
  if (l.RainbowinBowl) l.RainbowinBowl->setLocalScale({0, 0, 0});
  ObjectSteps::Show(l.Arrow3);
  IdleHint::WaitForDrag(l.Knife, l.GumSawallowLower);
}

// The lower cut drains; then the medicine bottle comes in.
eng::Sequence drainSecond(Lion& l) {
  const Drain d{&Lion::Hand2, &Lion::GumSawallowLower, &Lion::RainbowFall2, 1, true};
  co_await fillBowl(l, d).finished();
  co_await takeBowl(l, d).finished();
  co_await ObjectSteps::MoveLocalTo(l.LiquidBottle, {-13.9f, -1.23f, 0}, 1, eng::Ease::OutBounce).finished();
  ObjectSteps::Show(l.Hand3);
  IdleHint::WaitForTap(ObjectSteps::FirstChild(l.LiquidBottle), l.Hand3);
}

void pour(Lion& l) {
  eng::GameObject* bottle = l.LiquidBottle.get();
  if (bottle) {
    if (auto* animator = bottle->getComponent<eng::Animator>()) animator->setEnabled(true);
  }
  ObjectSteps::HideAndSwitchOff(l.Hand3);
  IdleHint::Stop();  // the bottle pours
  if (bottle && bottle->childCount() > 0) ObjectSteps::SetColliderEnabled(bottle->child(0), false);
}

// The dropper's step: the scene has no hint of its own for it.
void hintNextScar(Lion& l) {
  if (!l.BlueScare.empty()) IdleHint::WaitForDrag(l.MedicToolDrag, l.BlueScare.front());
}

// A tap row: waits for `hint`, answers, then runs `then`.
std::function<void(Encounter<RainBowDown>&)> tap(Lion::Ref Lion::*hint, void (*then)(Lion&)) {
  return [hint, then](Encounter<RainBowDown>& t) {
    Lion* l = lion();
    if (l && waitsForItsHint(l->*hint)) return;
    t.self.Answer();
    if (l) then(*l);
  };
}

// A drain runs as a sequence of the script, so it goes with the scene.
template <eng::Sequence (*drain)(Lion&)>
void startDrain(Lion& l) {
  l.startSequence(drain(l));
}

[[maybe_unused]] const bool kTaps = ContactRows<RainBowDown>::Add({
    {kThis, Match::Name("RainBowScar1"), Match::Any(), ContactPhase::Tap, tap(&Lion::Hand1, startDrain<drainFirst>)},
    {kThis, Match::Name("RainBowScar2"), Match::Any(), ContactPhase::Tap, tap(&Lion::Hand2, startDrain<drainSecond>)},
    {kThis, Match::Name("MedicineBottle"), Match::Any(), ContactPhase::Tap, tap(&Lion::Hand3, pour)},
});

// The bottle has poured: the dropper shows and the two scars become touchable.
[[maybe_unused]] const bool kCues = ContactRows<AniamtionHandler>::Add({
    {kThis, Match::Any(), Match::Name(AniamtionHandler::kMedicCue), ContactPhase::Cue,
     [](Encounter<AniamtionHandler>&) {
       Lion* l = lion();
       if (!l) return;
       ObjectSteps::Show(l->MedicToolDrag);
       ObjectSteps::PlayClip(l->MedicToolDrag, "KnifeAnim");
       ObjectSteps::AddCollider(l->One, ObjectSteps::kMinTarget);
       ObjectSteps::AddCollider(l->two, ObjectSteps::kMinTarget);
       hintNextScar(*l);
     }},
});

// ---- the dropper treats the scars; the last one ends the activity

// The end (the dropper's sequence `wait`), once the bottle has gone: the dropper leaves, the patches fade, the
// happy lion and the next button show, and the progress is written.
eng::Sequence finish(eng::TweenRef bottleAway) {
  co_await bottleAway.finished();
  co_await eng::WaitSeconds{0.5f};
  Lion* l = lion();
  if (!l) co_return;
  // The patches fade once the dropper is away, while the end goes on.
  ObjectSteps::MoveLocalTo(l->MedicToolDrag, kAway, 0.5f, eng::Ease::InBack).onComplete([] {
    Lion* ll = lion();
    if (!ll) return;
    for (const auto& patch : ll->Patches) {
      auto* look = patch ? patch->getComponent<eng::SpriteRenderer>() : nullptr;
      if (!look) continue;
      look->color.a = 1;
      eng::Tween::fade(*look, 0, 1).ease(eng::Ease::Linear);
    }
  });
  co_await eng::WaitSeconds{0.5f};
  l = lion();
  if (!l) co_return;
  ObjectSteps::Hide(l->AnimalTeathPopUp);
  ObjectSteps::Show(l->NormalMouth);
  ObjectSteps::Hide(l->broken);
  ActivityEnd::Celebrate(*l, l->TaskComplete, {ActivityEnd::Find(kBody), l->NormalMouth}, l->NextBtn);
}

void treatScar(Encounter<SawalloCollision>& t) {
  Lion* l = lion();
  if (!l || !t.other) return;
  eng::GameObject& scar = *t.other;
  ObjectSteps::DestroyCollider(scar);
  ++Lion::LiqCount;
  auto* look = scar.getComponent<eng::SpriteRenderer>();
  auto ran = static_cast<std::size_t>(l->Ran);
  if (look && ran < l->AllBlueLiq.size()) look->sprite = l->AllBlueLiq[ran];
  ObjectSteps::PlayClip(&scar, "FadeIdelAnim");
  // Only the contact that empties the list finishes the activity, so a stray contact in the same physics
  // step cannot finish it a second time.
  bool wasPending = ObjectSteps::Contains(l->BlueScare, &scar);
  ObjectSteps::Remove(l->BlueScare, &scar);
  if (!wasPending) return;
  SoundManager::EffectNamed(kDabSound);
  if (!l->BlueScare.empty()) {
    hintNextScar(*l);
    return;
  }
  IdleHint::Stop();

  AllToolDrag::RemoveFrom(t.own());
  SoundManager::Effect(&SoundManager::winSound);
  ObjectSteps::Hide(l->Mouse);
  t.self.startSequence(finish(ObjectSteps::MoveLocalTo(l->LiquidBottle, kAway, 0.5f, eng::Ease::InBack)));
}

[[maybe_unused]] const bool kMouth = ContactRows<SawalloCollision>::Add({
    {kThis, Match::Name("GumUpperSawallow1"), Match::Tag(SawalloCollision::kKnifeTag), ContactPhase::Begin,
     [](Encounter<SawalloCollision>& t) { cut(t, &Lion::KnifeFirstMethod); }},
    {kThis, Match::Name("GumUpperSawallow2"), Match::Tag(SawalloCollision::kKnifeTag), ContactPhase::Begin,
     [](Encounter<SawalloCollision>& t) { cut(t, &Lion::KnifeSecondMethod); }},
    {kThis, Match::Name("MedicToolDrag"), Match::Any(), ContactPhase::Begin, treatScar},
});

}  // namespace
}  // namespace vet
