/*
 * Keeps the collider pairs in contact and tells both sides when a contact begins, lasts or ends.
 * Each step, noteTouching() collects pairs and report() compares them with the known ones, then
 * delivers ends first, begins next and stays last. A hook may cause colliderGone() in the middle
 * of that, which ends the collider's pairs at once. While busy_ is above zero ended pairs are only
 * marked, because the lists being walked hold iterators to them; sweep() erases them afterwards.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace eng {

void ContactTracker::noteTouching(Collider& a, Collider& b) {
  Collider* lo = &a;
  Collider* hi = &b;
  if (hi->physicsId() < lo->physicsId()) std::swap(lo, hi);
  // The trigger flag is part of the key, so flipping isTrigger on a touching pair ends the old
  // contact and begins one of the other kind.
  touching_.push_back({{lo->physicsId(), hi->physicsId(), a.isTrigger || b.isTrigger}, lo, hi});
}

void ContactTracker::report() {
  classify();
  ++busy_;
  for (auto it : ends_) endPair(it);
  for (auto it : begins_) deliverBegin(it);
  for (auto it : stays_) deliverStay(it);
  --busy_;
  sweep();
}

// Merges this step's touching pairs with the known ones (both sorted by key) into ends, begins and stays.
void ContactTracker::classify() {
  std::sort(touching_.begin(), touching_.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });
  ends_.clear();
  begins_.clear();
  stays_.clear();
  auto known = pairs_.begin();
  std::size_t i = 0;
  // Both sequences are walked in key order. With (1,2) and (1,4) known and (1,2) and (2,3)
  // touching, (1,2) stays, (1,4) ends and (2,3) begins.
  while (known != pairs_.end() || i < touching_.size()) {
    if (i == touching_.size() || (known != pairs_.end() && known->first < touching_[i].key)) {
      known->second.ending = true;
      ends_.push_back(known++);
    } else if (known == pairs_.end() || touching_[i].key < known->first) {
      const Touch& t = touching_[i++];
      // The new node lands just before `known`, so this walk does not meet it again as a known
      // pair.
      auto it = pairs_.emplace_hint(known, t.key, Pair{Handle<Collider>(t.lo), Handle<Collider>(t.hi)});
      byHi_.emplace(t.key.hi, it);
      begins_.push_back(it);
    } else {
      stays_.push_back(known++);
      ++i;
    }
  }
  touching_.clear();
}

void ContactTracker::deliverBegin(Pairs::iterator it) {
  Pair& pair = it->second;
  if (pair.ending || pair.ended || !pair.lo || !pair.hi) return;
  bool trigger = it->first.trigger;
  pair.loBegun = true;
  deliver(*pair.lo, *pair.hi, Phase::Begin, trigger);
  // A hook may have removed either collider, which ends the pair on the side that already began.
  if (pair.ended || !pair.lo || !pair.hi) return;
  pair.hiBegun = true;
  deliver(*pair.hi, *pair.lo, Phase::Begin, trigger);
}

void ContactTracker::deliverStay(Pairs::iterator it) {
  Pair& pair = it->second;
  bool trigger = it->first.trigger;
  if (pair.ending || pair.ended || !pair.lo || !pair.hi) return;
  if (pair.loBegun) deliver(*pair.lo, *pair.hi, Phase::Stay, trigger);
  if (pair.ended || !pair.hiBegun || !pair.lo || !pair.hi) return;
  deliver(*pair.hi, *pair.lo, Phase::Stay, trigger);
}

void ContactTracker::endPair(Pairs::iterator it) {
  Pair& pair = it->second;
  if (pair.ended) return;
  // Marked before any hook runs, so a hook that removes one of these colliders cannot end the pair
  // a second time.
  pair.ended = true;
  doomed_.push_back(it);
  bool trigger = it->first.trigger;
  // End goes only to a side that got its begin; the handles are tested again for the second side
  // because the first hook may destroy a collider.
  if (pair.loBegun && pair.lo && pair.hi) deliver(*pair.lo, *pair.hi, Phase::End, trigger);
  if (pair.hiBegun && pair.lo && pair.hi) deliver(*pair.hi, *pair.lo, Phase::End, trigger);
}

void ContactTracker::sweep() {
  if (busy_) return;
  for (auto it : doomed_) {
    auto [from, to] = byHi_.equal_range(it->first.hi);
    for (auto e = from; e != to; ++e)
      if (e->second == it) {
        byHi_.erase(e);
        break;
      }
    pairs_.erase(it);
  }
  doomed_.clear();
}

void ContactTracker::colliderGone(std::uint64_t id) {
  // Collected before any hook runs; if a hook ends a pair further down this list, endPair() skips
  // it.
  std::vector<Pairs::iterator> gone;
  for (auto it = pairs_.begin(); it != pairs_.end(); ++it)
    if ((it->first.lo == id || it->first.hi == id) && !it->second.ended) gone.push_back(it);
  ++busy_;
  for (auto it : gone) endPair(it);
  --busy_;
  sweep();
}

std::vector<Collider*> ContactTracker::touching(std::uint64_t id) const {
  std::vector<Collider*> out;
  auto live = [](const Pair& pair) { return !pair.ending && !pair.ended; };
  // A hi of 0 sorts ahead of the real pairs with this lower id, so the scan starts at the first of
  // them.
  for (auto it = pairs_.lower_bound(Key{id, 0, false}); it != pairs_.end() && it->first.lo == id; ++it)
    if (live(it->second) && it->second.hi) out.push_back(it->second.hi.get());
  auto [from, to] = byHi_.equal_range(id);
  for (auto e = from; e != to; ++e)
    if (live(e->second->second) && e->second->second.lo) out.push_back(e->second->second.lo.get());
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
    // The contact holds raw pointers, so delivery stops as soon as either collider is gone.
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
