/*
 * Switches a curtain between two states and locks or unlocks the areas behind it to match. A touch
 * becomes a world point and is tested against the box of the current state; a hit goes through
 * CurrentState, which stores the new state and then runs the close or open steps. Closing locks
 * within the same call, while opening leaves the unlock to a delayed sequence. Both boxes are
 * measured once in onStart, so moving the curtain later does not move its tap areas.
 */
#include "game/containers/CurtainHandler.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(CurtainHandler) {
  t.field("arrayOfAreaUnderConsidration", &CurtainHandler::arrayOfAreaUnderConsidration);
  t.field("isToHideAlsoWhenClosed", &CurtainHandler::isToHideAlsoWhenClosed);
  t.field("isWorkingIndependently", &CurtainHandler::isWorkingIndependently);
  t.field("isColliderBased", &CurtainHandler::isColliderBased);
  t.field("CurtainObject", &CurtainHandler::CurtainObject);
  t.field("OpenClip", &CurtainHandler::OpenClip);
  t.field("CloseClip", &CurtainHandler::CloseClip);
  t.field("openingSound", &CurtainHandler::openingSound);
  t.field("closingSound", &CurtainHandler::closingSound);
}

void CurtainHandler::CurrentState(curtainState state) {
  // Stored first, so standsOpen() already answers for the new state while the steps below run.
  currentState = state;
  if (state == curtainState::close) CloseTheLocker();
  if (state == curtainState::open) OpenTheLocker();
}

void CurtainHandler::LockObjects() {
  StoredObjects::Switch(arrayOfAreaUnderConsidration, true, isToHideAlsoWhenClosed, false);
}

void CurtainHandler::UnlockObjects() {
  StoredObjects::Switch(arrayOfAreaUnderConsidration, false, isToHideAlsoWhenClosed, false);
}

void CurtainHandler::playState(const std::shared_ptr<eng::AnimationClip>& clip) const {
  if (!clip || !CurtainObject) return;
  if (auto* animator = CurtainObject->getComponent<eng::Animator>()) animator->play(clip->name);
}

void CurtainHandler::CloseTheLocker() {
  nextGeneration();
  playClosing(closingSound);
  playState(CloseClip);
  LockObjects();
}

void CurtainHandler::OpenTheLocker() {
  // CloseTheLocker takes a number too, so a later close leaves this one outdated when the delayed
  // unlock comes due.
  unsigned generation = nextGeneration();
  playSound(openingSound);
  playState(OpenClip);
  startSequence(unlockAfter(kUnlockDelay, generation));
}

// A missing collider falls back to the sprite's box; with neither, the box is a default one.
eng::Bounds CurtainHandler::curtainBox() const {
  if (!CurtainObject) return {};
  if (isColliderBased)
    if (auto* c = CurtainObject->getComponent<eng::Collider>()) return c->bounds();
  if (auto* r = CurtainObject->getComponent<eng::SpriteRenderer>()) return r->bounds();
  return {};
}

void CurtainHandler::onStart() {
  startClosings();
  LockObjects();
  // The open box must be read before the scale is set to 1; after that both reads would give the
  // closed box.
  openStateBound = curtainBox();
  if (CurtainObject) CurtainObject->setLocalScale({1, 1, 1});
  closeStateBound = curtainBox();
  currentState = curtainState::close;
  CloseTheLocker();
}

void CurtainHandler::OnTouchBegin(eng::Vec3 screenPosition) {
  if (StoredObjects::TapsBlocked()) return;
  eng::Vec2 p = StoredObjects::WorldPoint(screenPosition);
  bool closed = currentState == curtainState::close;
  if (!(closed ? closeStateBound : openStateBound).contains(p)) return;
  holdWorld(true);
  CurrentState(closed ? curtainState::open : curtainState::close);
}

void CurtainHandler::OnTouchEnded() {
  const GameManager& game = GameManager::Instance();
  if (game.ForUI || game.ForMiniGame) return;
  releaseWorld();
}

}  // namespace vet
