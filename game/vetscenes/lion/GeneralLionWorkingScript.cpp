// Sections: step 0: the glass comes in; step 1: the glass has reached the tooth; step 3: seven germs are in the
//   tray; step 4: the first cut; step 6: the second cut; step 10: back to the selection screen.
#include "game/vetscenes/lion/GeneralLionWorkingScript.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"

namespace vet {

int GeneralLionWorkingScript::LiqCount = 0;
ENG_LAUNCH_STATE(GeneralLionWorkingScript) { GeneralLionWorkingScript::LiqCount = 0; }

ENG_COMPONENT(GeneralLionWorkingScript) {
  using Lion = GeneralLionWorkingScript;
  t.field("MagnifyGlass", &Lion::MagnifyGlass);
  t.field("AnimalTeathPopUp", &Lion::AnimalTeathPopUp);
  t.field("BrokenTeath", &Lion::BrokenTeath);
  t.field("Tweeser", &Lion::Tweeser);
  t.field("GemsTray", &Lion::GemsTray);
  t.field("GemsPos", &Lion::GemsPos);
  t.field("TrayIn", &Lion::TrayIn);
  t.field("GermObj", &Lion::GermObj);
  t.field("stop", &Lion::stop);
  t.field("AllGerms", &Lion::AllGerms);
  t.field("Knife", &Lion::Knife);
  t.field("Dots1", &Lion::Dots1);
  t.field("Dots2", &Lion::Dots2);
  t.field("OpenCut1", &Lion::OpenCut1);
  t.field("OpenCut2", &Lion::OpenCut2);
  t.field("GumSawallowUpper", &Lion::GumSawallowUpper);
  t.field("GumSawallowLower", &Lion::GumSawallowLower);
  t.field("RainbowFall", &Lion::RainbowFall);
  t.field("RainbowFall2", &Lion::RainbowFall2);
  t.field("RainbowinBowl", &Lion::RainbowinBowl);
  t.field("GreenBowl", &Lion::GreenBowl);
  t.field("Patches", &Lion::Patches);
  t.field("AllBlueLiq", &Lion::AllBlueLiq);
  t.field("Ran", &Lion::Ran);
  t.field("MedicToolDrag", &Lion::MedicToolDrag);
  t.field("LiquidBottle", &Lion::LiquidBottle);
  t.field("NormalMouth", &Lion::NormalMouth);
  t.field("broken", &Lion::broken);
  t.field("NextBtn", &Lion::NextBtn);
  t.field("Arrow1", &Lion::Arrow1);
  t.field("Arrow2", &Lion::Arrow2);
  t.field("Arrow3", &Lion::Arrow3);
  t.field("Arrow4", &Lion::Arrow4);
  t.field("Hand1", &Lion::Hand1);
  t.field("Hand2", &Lion::Hand2);
  t.field("Mouse", &Lion::Mouse);
  t.field("Hand3", &Lion::Hand3);
  t.field("TaskComplete", &Lion::TaskComplete);
  t.field("winParticle", &Lion::winParticle);
  t.field("ToolPickerJunks", &Lion::ToolPickerJunks);
  t.field("GumSawallow", &Lion::GumSawallow);
  t.field("BlueScare", &Lion::BlueScare);
  t.field("One", &Lion::One);
  t.field("two", &Lion::two);
  t.op("MagnifyWorkMethod", &Lion::MagnifyWorkMethod);
  t.op("TweeserandTrayOutMethod", &Lion::TweeserandTrayOutMethod);
  t.op("KnifeFirstMethod", &Lion::KnifeFirstMethod);
  t.op("KnifeSecondMethod", &Lion::KnifeSecondMethod);
  t.op("BackToScene", &Lion::BackToScene);
}

namespace {

constexpr float kStep = 0.5f;  // the length of every tool movement
constexpr float kElasticAmplitude = 0.25f, kElasticPeriod = 0.25f;
const eng::Vec3 kKnifeRest{5.54f, -2.358f, 0};
// The end of the tweezers' handles: high and far enough in that they are drawn whole, 4:3 screens too.
const eng::Vec3 kTweezersRest{6.24f, -4.35f, 0};
// Under the lower swelling, near the close-up's bottom edge, the bowl comes in a little smaller so that it
// stays inside the close-up and leaves the scar to tap in view.
const eng::Vec3 kSecondBowlAt{2.94f, -2.4f, 0};
constexpr float kSecondBowlScale = 0.8f;

// Returns the tween so that callers can chain onComplete to it.
eng::TweenRef elastic(eng::GameObject& o, eng::Vec3 to, eng::Ease ease) {
  return eng::Tween::moveLocal(o, to, kStep).ease(ease, kElasticAmplitude, kElasticPeriod);
}

// The bowl's entry: the hint that follows it shows even in a scene without a bowl.
void elasticThen(const eng::Handle<eng::GameObject>& o, eng::Vec3 to, std::function<void()> next) {
  if (o) elastic(*o, to, eng::Ease::OutElastic).onComplete(std::move(next));
  else next();
}

}  // namespace

// ---- step 0: the glass comes in

void GeneralLionWorkingScript::onStart() {
  publish();
  SoundManager::Effect(&SoundManager::ArrowSound);
  if (MagnifyGlass) {
    eng::Tween::moveLocal(*MagnifyGlass, {5, -2.21f, 0}, kStep).ease(eng::Ease::OutBounce).onComplete([this] {
      if (MagnifyGlass) AllToolDrag::AddTo(*MagnifyGlass);
      ObjectSteps::Hide(Arrow1);
      IdleHint::WaitForDrag(MagnifyGlass, BrokenTeath);
    });
  }
  Ran = eng::Random::index(7);
}

// ---- step 1: the glass has reached the tooth

void GeneralLionWorkingScript::MagnifyWorkMethod() {
  if (!MagnifyGlass) return;
  AllToolDrag::RemoveFrom(*MagnifyGlass);
  IdleHint::Stop();
  ObjectSteps::Hide(Arrow1);
  eng::Tween::moveLocal(*MagnifyGlass, {2.22f, 0.1f, 0}, kStep).ease(eng::Ease::OutBounce);
  if (MagnifyGlass->childCount() > 0) MagnifyGlass->child(0)->setActive(true);
  startSequence(wait1());
}

eng::Sequence GeneralLionWorkingScript::wait1() {
  co_await eng::WaitSeconds{2};
  ObjectSteps::Hide(Arrow1);
  if (!MagnifyGlass) co_return;
  eng::Tween::moveLocal(*MagnifyGlass, {15.42f, -2.21f, 0}, kStep).ease(eng::Ease::OutBounce).onComplete([this] {
    ObjectSteps::Play(winParticle);
    SoundManager::Effect(&SoundManager::winSound);
    ObjectSteps::Show(AnimalTeathPopUp);
    if (GumSawallowUpper) GumSawallowUpper->setLocalPosition({-3, 1.9f, 0});
    if (GumSawallowLower) GumSawallowLower->setLocalPosition({2.89f, -1.63f, 0});
    SoundManager::Effect(&SoundManager::ArrowSound);
    if (GemsTray) elastic(*GemsTray, TrayIn, eng::Ease::OutElastic);
    bringTweezers();
  });
}

void GeneralLionWorkingScript::bringTweezers() {
  if (!Tweeser) return;
  elastic(*Tweeser, kTweezersRest, eng::Ease::OutElastic).onComplete([this] {
    if (!Tweeser) return;
    ObjectSteps::PlayClip(Tweeser, "TweeserAnim0");
    AllToolDrag::AddTo(*Tweeser);
    auto* box = Tweeser->getComponent<eng::BoxCollider>();
    if (!box) box = Tweeser->addComponent<eng::BoxCollider>();
    box->offset = {-1.36f, 1.27f};
    box->size = {2, 2};
    for (const auto& germ : ToolPickerJunks) ObjectSteps::AddCollider(germ);
    HintNextGerm();
  });
}

// ---- step 3: seven germs are in the tray

void GeneralLionWorkingScript::HintNextGerm() {
  // The hint follows the front of the list, so it moves on only when picked germs are taken out of
  // ToolPickerJunks. With an empty list no new hint starts.
  if (!ToolPickerJunks.empty()) IdleHint::WaitForDrag(Tweeser, ToolPickerJunks.front(), GermObj);
}

void GeneralLionWorkingScript::TweeserandTrayOutMethod() {
  IdleHint::Stop();
  if (Tweeser) {
    AllToolDrag::RemoveFrom(*Tweeser);
    eng::Tween::moveLocal(*Tweeser, {20, 5, 0}, kStep).ease(eng::Ease::InBounce).onComplete([this] {
      if (GemsTray) eng::Tween::moveLocal(*GemsTray, {-20, -4.63f, 0}, 0.3f).ease(eng::Ease::InBounce);
      for (const auto& germ : AllGerms)
        if (germ) eng::Tween::moveLocal(*germ, {-20, -4.63f, 0}, kStep);
    });
  }
  SoundManager::Effect(&SoundManager::ArrowSound);
  ObjectSteps::Hide(Mouse);
  celebrate();
  if (!Knife) return;
  elastic(*Knife, kKnifeRest, eng::Ease::OutElastic).onComplete([this] {
    if (!Knife) return;
    ObjectSteps::PlayClip(Knife, "KnifeAnim");
    AllToolDrag::AddTo(*Knife);
    IdleHint::WaitForDrag(Knife, GumSawallowUpper);
  });
}

// ---- step 4: the first cut

void GeneralLionWorkingScript::KnifeFirstMethod() {
  if (Knife) {
    if (auto* box = Knife->getComponent<eng::BoxCollider>()) {
      knifeBoxSize_ = box->size;
      knifeBoxOffset_ = box->offset;
    }
    AllToolDrag::RemoveFrom(*Knife);
  }
  IdleHint::Stop();
  ObjectSteps::Hide(Arrow2);
  ObjectSteps::Show(Dots1);
  celebrate();
  startSequence(wait2());
}

eng::Sequence GeneralLionWorkingScript::wait2() {
  return openCut("KnifeCut1Anim", Dots1, OpenCut1, 0.1f, kKnifeRest, {-2.72f, 0.43f, 0}, [this] {
    ObjectSteps::Show(Hand1);
    ObjectSteps::SetColliderEnabled(GumSawallowLower, true);
    IdleHint::WaitForTap(ObjectSteps::FirstChild(OpenCut1), Hand1);  // the scar to tap
  });
}

// A cut after the knife has touched its swelling: the knife cuts along the dots, the cut opens, the knife
// steps back to `knifeTo` while the bowl comes under the cut; `bowlThere` runs when the bowl has arrived.
eng::Sequence GeneralLionWorkingScript::openCut(std::string clip, Ref dots, Ref cut, float pause, eng::Vec3 knifeTo,
                                                eng::Vec3 bowlTo, std::function<void()> bowlThere) {
  co_await eng::NextFrame{};
  ObjectSteps::PlayClip(Knife, clip);
  co_await eng::WaitSeconds{0.5f};
  ObjectSteps::Hide(dots);
  ObjectSteps::Show(cut);
  co_await eng::WaitSeconds{pause};
  if (Knife) elastic(*Knife, knifeTo, eng::Ease::InElastic);
  elasticThen(GreenBowl, bowlTo, std::move(bowlThere));
}

void GeneralLionWorkingScript::RestoreKnifeCollider() {
  if (!Knife) return;
  // A new box is added without looking for an old one, so this must be called only after
  // KnifeFirstMethod has removed the collider.
  auto* box = Knife->addComponent<eng::BoxCollider>();
  box->size = knifeBoxSize_;
  box->offset = knifeBoxOffset_;
}

// ---- step 6: the second cut

void GeneralLionWorkingScript::KnifeSecondMethod() {
  if (Knife) AllToolDrag::RemoveFrom(*Knife);
  IdleHint::Stop();
  ObjectSteps::Show(Dots2);
  ObjectSteps::Hide(Arrow3);
  celebrate();
  startSequence(wait3());
}

eng::Sequence GeneralLionWorkingScript::wait3() {
  if (GreenBowl) ObjectSteps::Scale(*GreenBowl, kSecondBowlScale, kStep);
  return openCut("KnifeCut2Anim", Dots2, OpenCut2, 0.5f, {14.96f, -1.27f, 0}, kSecondBowlAt,
                 [this] {
                   ObjectSteps::Show(Hand2);
                   IdleHint::WaitForTap(ObjectSteps::FirstChild(OpenCut2), Hand2);
                 });
}

// ---- step 10: back to the selection screen

// The progress was written when the last scar was treated.
void GeneralLionWorkingScript::BackToScene() { ActivityEnd::Finish(*this); }

void GeneralLionWorkingScript::celebrate() {
  ObjectSteps::Play(winParticle);
  SoundManager::Effect(&SoundManager::winSound);
}

}  // namespace vet
