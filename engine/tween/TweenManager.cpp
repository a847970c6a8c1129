#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace eng {
namespace {

// A callback may hold a TweenRef to its own tween; dropping it breaks that cycle.
void dropCallbacks(TweenState& t) {
  t.onStart = nullptr;
  t.onComplete = nullptr;
}

}  // namespace

TweenManager::~TweenManager() {
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list) dropCallbacks(*t);
}

void TweenManager::update(float gameDelta, float realDelta) {
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
  // Callbacks only mark tweens or append to added_, so this list keeps its size while it is walked.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenState> t = tweens_[i];
    t->advance(t->ignoreGameSpeed ? realDelta : gameDelta);
  }
  std::erase_if(tweens_, [](const auto& t) {
    if (!t->over()) return false;
    dropCallbacks(*t);
    return true;
  });
}

void TweenManager::add(std::shared_ptr<TweenState> tween) {
  if (ownerSource_) tween->owner = ownerSource_();
  added_.push_back(std::move(tween));
}

void TweenManager::killOwnedBy(const void* owner) {
  if (!owner) return;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (t->owner == owner) {
        t->killed = true;
        dropCallbacks(*t);  // what they captured may be going with the owner
      }
}

std::vector<std::shared_ptr<TweenState>> TweenManager::on(const Object& target) const {
  std::vector<std::shared_ptr<TweenState>> out;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (!t->over() && t->target.get() == &target) out.push_back(t);
  return out;
}

void TweenManager::kill(const Object& target, bool complete) {
  // A snapshot: completion callbacks may create or kill tweens.
  for (auto& t : on(target)) {
    if (complete) t->finish();
    else t->killed = true;
  }
}

void TweenManager::setPaused(const Object& target, bool paused) {
  for (auto& t : on(target)) t->paused = paused;
}

int TweenManager::countOn(const Object& target) const {
  int n = 0;
  for (auto& t : on(target))
    if (!t->targetGone()) ++n;
  return n;
}

void TweenManager::killAll() {
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list) t->killed = true;
}

std::size_t TweenManager::running() const {
  std::size_t n = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (!t->over()) ++n;
  return n;
}

}  // namespace eng
