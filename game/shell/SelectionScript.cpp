/*
 * Shows the progress on the selection screen and starts the chosen activity. onStart turns two
 * GameManager numbers into the picture: SelectedLevel is the highest open activity and addcount
 * the number of ticked ones, both written by ActivityEnd when an activity finishes. The button
 * functions go through choose, which stores the activity's code for the next scene and, after a
 * short wait, leaves through the loading screen. Positions in AllBtn and AllBlacks are activity
 * codes, so both lists must keep that order.
 */
#include "game/shell/SelectionScript.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/ActivityCatalogue.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/LoadingMenuScene.h"

namespace vet {
namespace {

// The progress contract's places: each animal's dress-up (the last activity and the count are the catalogue's).
constexpr int kLionDress = Code(Activity::LionDress);
constexpr int kElephantDress = Code(Activity::ElephantDress);
constexpr int kPonyDress = Code(Activity::PonyDress);

}  // namespace

ENG_COMPONENT(SelectionScript) {
  t.field("AllBlacks", &SelectionScript::AllBlacks);
  t.field("Tick", &SelectionScript::Tick);
  t.field("LionClean", &SelectionScript::LionClean);
  t.field("ElephantClean", &SelectionScript::ElephantClean);
  t.field("PonyClean", &SelectionScript::PonyClean);
  t.field("LionDressBtn", &SelectionScript::LionDressBtn);
  t.field("ElephantDressBtn", &SelectionScript::ElephantDressBtn);
  t.field("PonyDressBtn", &SelectionScript::PonyDressBtn);
  t.field("AllBtn", &SelectionScript::AllBtn);
  t.op("LionInfectionFunction", &SelectionScript::LionInfectionFunction);
  t.op("LionTreatmentFunction", &SelectionScript::LionTreatmentFunction);
  t.op("LionBathFunction", &SelectionScript::LionBathFunction);
  t.op("LionHairFunction", &SelectionScript::LionHairFunction);
  t.op("LionDressFunction", &SelectionScript::LionDressFunction);
  t.op("ElephantInfectionFunction", &SelectionScript::ElephantInfectionFunction);
  t.op("ElephantAntFunction", &SelectionScript::ElephantAntFunction);
  t.op("ElephantTreamtmentFunction", &SelectionScript::ElephantTreamtmentFunction);
  t.op("ElephantBathFunction", &SelectionScript::ElephantBathFunction);
  t.op("ElephantDressingFunction", &SelectionScript::ElephantDressingFunction);
  t.op("HorseWorkingFunction", &SelectionScript::HorseWorkingFunction);
  t.op("HorseTreatFunction", &SelectionScript::HorseTreatFunction);
  t.op("HorseHairFunction", &SelectionScript::HorseHairFunction);
  t.op("HorseBathFunction", &SelectionScript::HorseBathFunction);
  t.op("HorseDressFunction", &SelectionScript::HorseDressFunction);
  t.op("Choose", &SelectionScript::Choose);
}

const std::string& SelectionScript::ActivityScene(int activity) {
  // The result is a reference, so the fallback for an unknown code must be static to outlive the
  // call.
  static const std::string none;
  const ActivityCatalogue::Row* row = ActivityCatalogue::Get().row(activity);
  return row ? row->scene : none;
}

// Null for an index outside the list as well as for an unset entry, so callers need one test. The
// sign is checked before the cast, which would turn -1 into a huge index.
eng::Image* SelectionScript::overlay(int index) const {
  return index >= 0 && index < static_cast<int>(AllBlacks.size()) ? AllBlacks[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

void SelectionScript::setPicture(eng::GameObject* button, const std::shared_ptr<eng::Sprite>& sprite) {
  if (!button) return;
  if (auto* image = button->getComponent<eng::Image>()) image->sprite = sprite;
}

// Opens activities 0 to level: level 3 enables four buttons. It only switches on, so the others
// keep the state the scene gave them, and a level outside the catalogue opens none.
void SelectionScript::openButtons(int level) {
  if (level < 0 || level >= ActivityCatalogue::Get().count()) return;
  for (int k = 0; k <= level && k < static_cast<int>(AllBtn.size()); ++k)
    if (auto* b = AllBtn[static_cast<std::size_t>(k)].get()) b->interactable = true;
}

void SelectionScript::tick(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (eng::Image* o = overlay(k)) o->sprite = Tick;
}

void SelectionScript::rattle(eng::Button& card) {
  eng::GameObject& o = card.gameObject();
  // A second refused press may come in mid-swing; ending the old tween and zeroing the rotation
  // first keeps the card from swinging around a tilted angle.
  eng::Tween::kill(o);
  o.setLocalRotation(0);
  eng::Tween::rotateLocal(o, kRattleDegrees, kRattleSwing).ease(eng::Ease::InOutSine).loops(kRattleSwings, eng::LoopType::Yoyo);
  SoundManager::EffectNamed(kRattleSound);
}

// Each value is read from GameManager at each step, in this order, so that the screen always agrees with
// the progress contract.
void SelectionScript::onStart() {
  for (const auto& card : AllBtn) {
    if (!card) continue;
    eng::Handle<eng::Button> c = card;
    // The callback holds handles and tests them, as the card or this component may be gone when it
    // fires.
    eng::Handle<SelectionScript> self(this);
    card->refused.subscribe([self, c] {
      if (self && c) self->rattle(*c);
    });
  }
  GameManager& gm = GameManager::Instance();
  const int all = ActivityCatalogue::Get().count();
  const int last = all - 1;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
  openButtons(gm.SelectedLevel);
  // This covers the levels past the lion's dress-up and the equality check below covers the
  // dress-up itself, so together the clean picture shows from there to the last activity.
  if (gm.SelectedLevel >= kLionDress + 1 && gm.SelectedLevel <= last) setPicture(LionDressBtn.get(), LionClean);
  if (gm.SelectedLevel >= kElephantDress && gm.SelectedLevel <= last) setPicture(ElephantDressBtn.get(), ElephantClean);
  // addcount is a count while tick takes positions, hence the minus one: 3 ticks 0, 1 and 2. A
  // full count is left to the last block.
  if (gm.addcount >= 1 && gm.addcount <= last) tick(0, gm.addcount - 1);
  if (gm.SelectedLevel == kLionDress) setPicture(LionDressBtn.get(), LionClean);
  if (gm.SelectedLevel == kElephantDress) setPicture(ElephantDressBtn.get(), ElephantClean);
  if (gm.SelectedLevel >= 0 && gm.SelectedLevel < all)
    if (eng::Image* o = overlay(gm.SelectedLevel)) o->setEnabled(false);
  if (gm.SelectedLevel == kPonyDress) setPicture(PonyDressBtn.get(), PonyClean);
  // With 15 activities, finishing the last gives SelectedLevel 14 and addcount 15. The step above
  // has then switched off overlay 14, so it must be enabled again for its tick to show.
  if (gm.addcount == all) {  // every activity done
    if (eng::Image* o = overlay(last)) {
      o->setEnabled(true);
      o->sprite = Tick;
    }
    setPicture(LionDressBtn.get(), LionClean);
    setPicture(ElephantDressBtn.get(), ElephantClean);
    tick(0, last - 1);
  }
}

// Only the first press counts: a second button pressed during the wait would otherwise store its activity
// code while the first button's scene loads, and that scene would run (and finish) the wrong activity.
void SelectionScript::choose(Activity activity) {
  if (choosing_) return;
  choosing_ = true;
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  // ActivityEnd passes this code to the catalogue to learn which activity a scene ends, so it must
  // be stored before leaving.
  GameManager::Instance().CatergorySelection = Code(activity);
  // Choosing this activity moves the open level back to 0 as it starts, not when it ends; addcount
  // is left as it is.
  if (activity == Activity::LionInfection) GameManager::Instance().SelectedLevel = 0;
  startSequence(goToActivity(activity));
}

eng::Sequence SelectionScript::goToActivity(Activity activity) {
  co_await eng::WaitSeconds{0.5f};
  LoadingMenuScene::GoTo(ActivityScene(Code(activity)));
}

// The scene binds its buttons to these names, and some differ from the activity they choose:
// LionTreatmentFunction starts LionTeeth and HorseWorkingFunction starts PonyCheck.
void SelectionScript::LionInfectionFunction() { choose(Activity::LionInfection); }
void SelectionScript::LionTreatmentFunction() { choose(Activity::LionTeeth); }
void SelectionScript::LionBathFunction() { choose(Activity::LionBath); }
void SelectionScript::LionHairFunction() { choose(Activity::LionHair); }
void SelectionScript::LionDressFunction() { choose(Activity::LionDress); }
void SelectionScript::ElephantInfectionFunction() { choose(Activity::ElephantInfection); }
void SelectionScript::ElephantAntFunction() { choose(Activity::ElephantAnts); }
void SelectionScript::ElephantTreamtmentFunction() { choose(Activity::ElephantTreatment); }
void SelectionScript::ElephantBathFunction() { choose(Activity::ElephantBath); }
void SelectionScript::ElephantDressingFunction() { choose(Activity::ElephantDress); }
void SelectionScript::HorseWorkingFunction() { choose(Activity::PonyCheck); }
void SelectionScript::HorseTreatFunction() { choose(Activity::PonyTreatment); }
void SelectionScript::HorseHairFunction() { choose(Activity::PonyHair); }
void SelectionScript::HorseBathFunction() { choose(Activity::PonyBath); }
void SelectionScript::HorseDressFunction() { choose(Activity::PonyDress); }

void SelectionScript::Choose(int activity) {
  // The catalogue lookup comes before the cast, so a number without a row is ignored and does not
  // become an Activity.
  if (ActivityCatalogue::Get().row(activity)) choose(static_cast<Activity>(activity));
}

}  // namespace vet
