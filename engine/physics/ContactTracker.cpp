#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace eng {

void ContactTracker::noteTouching(Collider& a, Collider& b) {
  Collider* lo = &a;
  Collider* hi = &b;
  if (hi->physicsId() < lo->physicsId()) std::swap(lo, hi);
  touching_.push_back({{lo->physicsId(), hi->physicsId(), a.isTrigger || b.isTrigger}, lo, hi});
}

void ContactTracker::report() {
  classify();
  for (const Key& key : ends_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end() || !it->second.ending) continue;  // already ended by a collider leaving
    Pair pair = it->second;
    pairs_.erase(it);
    deliverEnd(key, pair);
  }
  for (const Key& key : begins_) deliverBegin(key);
  for (const Key& key : stays_) deliverStay(key);
}

// Merges this step's touching pairs with the known ones (both sorted by key) into ends, begins and stays.
void ContactTracker::classify() {
  std::sort(touching_.begin(), touching_.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });
  ends_.clear();
  begins_.clear();
  stays_.clear();
  auto known = pairs_.begin();
  std::size_t i = 0;
  while (known != pairs_.end() || i < touching_.size()) {
    if (i == touching_.size() || (known != pairs_.end() && known->first < touching_[i].key)) {
      known->second.ending = true;
      ends_.push_back(known->first);
      ++known;
    } else if (known == pairs_.end() || touching_[i].key < known->first) {
      const Touch& t = touching_[i];
      pairs_.emplace_hint(known, t.key, Pair{Handle<Collider>(t.lo), Handle<Collider>(t.hi)});
      begins_.push_back(t.key);
      ++i;
    } else {
      stays_.push_back(known->first);
      ++known;
      ++i;
    }
  }
  touching_.clear();
}

void ContactTracker::deliverBegin(const Key& key) {
  auto it = pairs_.find(key);
  if (it == pairs_.end() || it->second.ending) return;
  it->second.loBegun = true;
  Collider* lo = it->second.lo.get();
  Collider* hi = it->second.hi.get();
  if (!lo || !hi) return;
  deliver(*lo, *hi, Phase::Begin, key.trigger);
  // A hook may have removed either collider, which ends the pair on the side that already began.
  it = pairs_.find(key);
  if (it == pairs_.end()) return;
  it->second.hiBegun = true;
  deliver(*hi, *lo, Phase::Begin, key.trigger);
}

void ContactTracker::deliverStay(const Key& key) {
  auto it = pairs_.find(key);
  if (it == pairs_.end() || it->second.ending) return;
  Collider* lo = it->second.lo.get();
  Collider* hi = it->second.hi.get();
  if (!lo || !hi) return;
  if (it->second.loBegun) deliver(*lo, *hi, Phase::Stay, key.trigger);
  it = pairs_.find(key);
  if (it == pairs_.end() || !it->second.hiBegun) return;
  deliver(*hi, *lo, Phase::Stay, key.trigger);
}

void ContactTracker::deliverEnd(const Key& key, const Pair& pair) {
  if (pair.loBegun && pair.lo && pair.hi) deliver(*pair.lo, *pair.hi, Phase::End, key.trigger);
  if (pair.hiBegun && pair.lo && pair.hi) deliver(*pair.hi, *pair.lo, Phase::End, key.trigger);
}

void ContactTracker::colliderGone(std::uint64_t id) {
  std::vector<std::pair<Key, Pair>> gone;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.lo == id || it->first.hi == id) {
      gone.emplace_back(it->first, it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, pair] : gone) deliverEnd(key, pair);
}

std::vector<Collider*> ContactTracker::touching(std::uint64_t id) const {
  std::vector<Collider*> out;
  for (auto& [key, pair] : pairs_) {
    if (pair.ending) continue;
    if (key.lo == id && pair.hi) out.push_back(pair.hi.get());
    else if (key.hi == id && pair.lo) out.push_back(pair.lo.get());
  }
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->physicsId() < b->physicsId(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void ContactTracker::deliver(Collider& own, Collider& other, Phase phase, bool trigger) {
  Handle<GameObject> object(&own.gameObject());
  Handle<Collider> ownAlive(&own), otherAlive(&other);
  Contact contact{&own, &other};
  // By index: hooks may add components; the object itself may go, which the handle notices.
  for (std::size_t i = 0;; ++i) {
    GameObject* o = object.get();
    if (!o || o->destroyPending() || i >= o->components().size() || !ownAlive || !otherAlive) return;
    Component* c = o->components()[i].get();
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Begin: trigger ? c->onTriggerBegin(contact) : c->onCollisionBegin(contact); break;
      case Phase::Stay: trigger ? c->onTriggerStay(contact) : c->onCollisionStay(contact); break;
      case Phase::End: trigger ? c->onTriggerEnd(contact) : c->onCollisionEnd(contact); break;
    }
  }
}

}  // namespace eng
