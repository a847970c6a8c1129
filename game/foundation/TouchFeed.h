#pragma once
// TouchFeed: one component's subscription to MainScript's touch events (TouchBegin, TouchMoved, TouchEnded).
// follow() subscribes the handlers it is given, in that order, and does nothing while already following, so
// an onEnable that runs twice never subscribes twice; drop() unsubscribes them (nothing when not following).
// Call follow() from onEnable and drop() from onDisable; the feed does not unsubscribe by itself.
//
//   void ItemMover::onEnable() { touches_.follow(this, &ItemMover::OnTouchBegin, &ItemMover::OnTouchMoved,
//                                                &ItemMover::OnTouchEnded); }
//   void ItemMover::onDisable() { touches_.drop(); }
#include <type_traits>

#include "engine/api/Core.h"
#include "game/foundation/MainScript.h"

namespace vet {

class TouchFeed {
 public:
  // A null handler is not subscribed.
  template <class T>
  void follow(T* owner, std::type_identity_t<void (T::*)(eng::Vec3)> began,
              std::type_identity_t<void (T::*)()> moved = nullptr, std::type_identity_t<void (T::*)()> ended = nullptr) {
    if (following_) return;
    following_ = true;
    if (began) began_ = MainScript::TouchBegin.subscribe(owner, began);
    if (moved) moved_ = MainScript::TouchMoved.subscribe(owner, moved);
    if (ended) ended_ = MainScript::TouchEnded.subscribe(owner, ended);
  }
  void drop();
  bool following() const { return following_; }

 private:
  static constexpr unsigned kNone = 0;  // event ids start at 1
  bool following_ = false;
  unsigned began_ = kNone, moved_ = kNone, ended_ = kNone;
};

}  // namespace vet
