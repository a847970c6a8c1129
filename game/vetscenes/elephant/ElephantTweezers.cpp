/*
 * Runs the picking step shared by the elephant's infection and ants: tweezers and tray slide in,
 * germs are carried over one at a time, then everything is swept out. Between the two sequences
 * control comes from physics contacts, whose rows call Take and Drop on the running hub's
 * tweezers. Handles, lists and the activity are read from the hub, while the drop count sits in
 * the tray component. BringIn has to come first, since it gives the tweezers their drag and
 * collider; the last Drop leads through the hub to Out.
 */
#include "game/vetscenes/elephant/ElephantTweezers.h"

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/CollisionForTray.h"
#include "game/vettools/ContactRows.h"
#include "game/vettools/GemsCollision.h"
#include "game/vettools/NoseGems.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

using Hub = GeneralElephantWork;

bool ElephantTweezers::AddRows(Activity activity, int batch) {
  ContactRows<NoseGems>::Add({
      {activity, Match::Name(GemsCollision::kPickerName), Match::Tag(GemsCollision::kGermTag), ContactPhase::Begin,
       [](Encounter<NoseGems>& t) {
         if (Hub* h = Hub::instance.get(); h && t.other) h->Tweezers().Take(*t.other);
       }},
  });
  // `batch` is captured by value because the row outlives this call.
  return ContactRows<CollisionForTray>::Add({
      {activity, Match::Name(CollisionForTray::kDropZoneName), Match::Tag(GemsCollision::kGermTag),
       ContactPhase::Begin,
       [batch](Encounter<CollisionForTray>& t) {
         if (Hub* h = Hub::instance.get(); h && t.other) h->Tweezers().Drop(t.self, *t.other, batch);
       }},
  });
}

void ElephantTweezers::BringIn(bool forAnts) { hub_.startSequence(bringIn(forAnts)); }

// The tweezers come in and become a tool; then the tray follows.
eng::Sequence ElephantTweezers::bringIn(bool forAnts) {
  co_await ObjectSteps::MoveLocalTo(hub_.TweeserObj, kTweezersIn, Hub::kMove, eng::Ease::OutBounce).finished();
  if (forAnts) SoundManager::Effect(&SoundManager::ArrowSound);
  // The handle is resolved after the wait, as the object may be gone by then; the tray still comes
  // in without it.
  if (eng::GameObject* tweezers = hub_.TweeserObj.get()) {
    ObjectSteps::PlayClip(tweezers, "TweeserAnim0");
    AllToolDrag::AddTo(*tweezers);
    auto* box = tweezers->getComponent<eng::BoxCollider>();
    if (!box) box = tweezers->addComponent<eng::BoxCollider>();
    box->size = kBoxSize;
    box->offset = kBoxOffset;
  }
  if (forAnts) ObjectSteps::Play(hub_.winParticle);
  // This move is not awaited, so the hint is set while the tray is still sliding.
  ObjectSteps::MoveLocalTo(hub_.Tray, hub_.TrayIn, Hub::kMove, eng::Ease::OutBounce);
  waitForNext();
}

void ElephantTweezers::Take(eng::GameObject& germ) {
  ObjectSteps::PlayClip(hub_.TweeserObj, "TweeserPickAnim");
  ObjectSteps::PlayClipOnEach(hub_.elephantGerms, "FadeIdelAnim");
  // The germ leaves the list after the clips have started, so it gets the fade clip too; later
  // clips on the list pass it by.
  ObjectSteps::Remove(hub_.elephantGerms, &germ);
  ObjectSteps::Show(hub_.Arrow1);
  IdleHint::WaitForDrag(hub_.TweeserObj, hub_.Tray, hub_.GermObj);
  // An ant stops scuttling once it is held.
  if (hub_.activity() == Activity::ElephantAnts)
    if (auto* walk = germ.getComponent<eng::Animator>()) eng::destroy(walk);
}

void ElephantTweezers::Drop(CollisionForTray& tray, eng::GameObject& germ, int batch) {
  germ.setParent(nullptr, true);
  ObjectSteps::Hide(hub_.Arrow1);
  if (hub_.GemsPos.empty()) {
    eng::Log::warning("CollisionForTray: GeneralElephantWork.GemsPos is empty");
  } else {
    // The remainder keeps the index inside the list: with 7 places, an R of 9 gives place 2. An
    // empty list has to be caught first, because a remainder by zero is undefined.
    eng::Vec3 slot = hub_.GemsPos[static_cast<std::size_t>(tray.R) % hub_.GemsPos.size()];
    germ.setPosition(slot);
    eng::Tween::jump(germ, slot, 0.5f, 1, 0.5f);
  }
  // Without its collider a germ lying in the tray cannot touch the drop zone again and be counted
  // twice.
  ObjectSteps::DestroyCollider(germ);
  ObjectSteps::PlayClip(hub_.TweeserObj, "TweeserDropAnim");
  if (hub_.activity() == Activity::ElephantInfection) ObjectSteps::PlayClipOnEach(hub_.elephantGerms, "FadeEffect");
  if (hub_.GermObj) CollisionForTray::Rearm<NoseGems>(*hub_.GermObj);
  // The count is compared before it grows: in a batch of 7 the drops see 0 to 6, and the one that
  // sees 6 goes on to the exit.
  if (tray.count++ != batch - 1) return waitForNext();
  hub_.TweeserandTrayOutMethod();
  ObjectSteps::Hide(hub_.Arrow1);
  tray.count = 0;
}

void ElephantTweezers::Out() {
  // The drag goes first, so that the child cannot pull at the tweezers while the exit moves them.
  if (hub_.TweeserObj) AllToolDrag::RemoveFrom(*hub_.TweeserObj);
  IdleHint::Stop();
  hub_.Celebrate();
  hub_.startSequence(out());
}

// The tweezers leave; then the tray and what lay in the close-up are swept away and the elephant is happy.
eng::Sequence ElephantTweezers::out() {
  co_await ObjectSteps::MoveLocalTo(hub_.TweeserObj, kTweezersOut, Hub::kMove, eng::Ease::InBounce).finished();
  ObjectSteps::MoveLocalTo(hub_.Tray, kSweptAway, 0.3f, eng::Ease::InBounce);
  const bool ants = hub_.activity() == Activity::ElephantAnts;
  for (const auto& picture : ants ? hub_.AllAnt : hub_.AllGerms)
    ObjectSteps::MoveLocalTo(picture, kSweptAway, Hub::kMove, eng::kDefaultEase);
  ObjectSteps::Hide(ants ? hub_.AntPopUp : hub_.Pop);
  // The happy end starts while the tray and the pictures are still moving; only the tweezers' exit
  // is awaited.
  hub_.ShowHappyEnd();
}

void ElephantTweezers::waitForNext() {
  // A germ or an ant not taken yet still lies in its close-up.
  const bool ants = hub_.activity() == Activity::ElephantAnts;
  const eng::GameObject* closeUp = (ants ? hub_.AntPopUp : hub_.Pop).get();
  // The first match in list order gets the hint; with no close-up nothing matches and the hint
  // stops.
  for (const auto& next : ants ? hub_.AllAnt : hub_.AllGerms)
    if (next && closeUp && next->parent() == closeUp) return IdleHint::WaitForDrag(hub_.TweeserObj, next, hub_.GermObj);
  IdleHint::Stop();
}

}  // namespace vet
