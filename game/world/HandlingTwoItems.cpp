/*
 * Remembers where a part started and brings it back there on request. SetInHands and goHome switch
 * the part's collider on and off, and BackToInitial also restores the holder and passes the call
 * to the other part.
 */
#include "game/world/HandlingTwoItems.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(HandlingTwoItems) {
  t.field("MySecondBrother", &HandlingTwoItems::MySecondBrother);
  t.op("SetInHands", &HandlingTwoItems::SetInHands);
  t.op("BackToInitial", &HandlingTwoItems::BackToInitial);
  t.op("CallFromBrother", &HandlingTwoItems::CallFromBrother);
}

void HandlingTwoItems::onStart() {
  box_ = gameObject().getComponent<eng::BoxCollider>();
  startParent_ = gameObject().parent();
  startLocal_ = gameObject().localPosition();
  // The part's own collider stays off until SetInHands.
  if (box_) box_->setEnabled(false);
}

void HandlingTwoItems::SetInHands() {
  if (box_) box_->setEnabled(true);
}

void HandlingTwoItems::goHome() {
  if (box_) box_->setEnabled(false);
  // The parent is restored first because startLocal_ is relative to it.
  gameObject().setParent(startParent_.get());
  eng::Tween::moveLocal(gameObject(), startLocal_, kHomeSeconds).ease(eng::Ease::Linear);
}

void HandlingTwoItems::BackToInitial() {
  goHome();
  // The holder is whatever the part hung under at start; a part that started without a parent has
  // none to restore.
  if (eng::GameObject* holder = startParent_.get()) {
    if (auto* item = holder->getComponent<Interactable>()) {
      item->setEnabled(true);
      item->isAllowToDrag = true;
    }
    if (auto* box = holder->getComponent<eng::BoxCollider>()) box->setEnabled(true);
  }
  // Calls CallFromBrother, not BackToInitial: two parts that name each other would otherwise call
  // back and forth without end.
  if (MySecondBrother) MySecondBrother->CallFromBrother();
}

void HandlingTwoItems::CallFromBrother() { goHome(); }

int HandlingTwoItems::GetHighestSortingOrder() const {
  auto* r = gameObject().getComponent<eng::SpriteRenderer>();
  return r ? r->sortingOrder : 0;
}

}  // namespace vet
