/*
 * Undoes the subscriptions made by follow() through their stored ids, then clears the ids so that
 * follow() can be used again.
 */
#include "game/foundation/TouchFeed.h"

namespace vet {

void TouchFeed::drop() {
  if (!following_) return;
  following_ = false;
  // kNone marks a handler that was null in follow() and has nothing to remove.
  if (began_ != kNone) MainScript::TouchBegin.unsubscribe(began_);
  if (moved_ != kNone) MainScript::TouchMoved.unsubscribe(moved_);
  if (ended_ != kNone) MainScript::TouchEnded.unsubscribe(ended_);
  began_ = moved_ = ended_ = kNone;
}

}  // namespace vet
