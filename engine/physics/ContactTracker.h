#pragma once
// ContactTracker: turns the touching pairs seen after each physics step into begin, stay and end reports and
// delivers them to components, following the reporting rules written in PhysicsWorld.h. Safe against hooks
// that disable, destroy or add colliders while reports are being delivered.
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Collider;

class ContactTracker {
 public:
  // One call per pair of colliders touching after this step, then report().
  void noteTouching(Collider& a, Collider& b);
  // Compares with the previous step and delivers the reports.
  void report();
  // The collider registered as `id` has left the world: its contacts end now (see PhysicsWorld.h).
  void colliderGone(std::uint64_t id);
  // The colliders in contact with the collider registered as `id`, in physicsId order.
  std::vector<Collider*> touching(std::uint64_t id) const;
  std::size_t size() const { return pairs_.size() - doomed_.size(); }

 private:
  enum class Phase { Begin, Stay, End };
  struct Key {
    std::uint64_t lo = 0, hi = 0;  // physicsIds, lo < hi
    bool trigger = false;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    Handle<Collider> lo, hi;
    bool loBegun = false, hiBegun = false;  // the begin was delivered to that side
    bool ending = false;                    // found apart this step, end not delivered yet
    bool ended = false;                     // over; erased once no report is being delivered
  };
  using Pairs = std::map<Key, Pair>;
  struct Touch {
    Key key;
    Collider* lo;
    Collider* hi;
  };

  void classify();
  void deliverBegin(Pairs::iterator it);
  void deliverStay(Pairs::iterator it);
  void endPair(Pairs::iterator it);
  void sweep();
  static void deliver(Collider& own, Collider& other, Phase phase, bool trigger);

  // Map nodes stay put while reports are delivered (busy_ > 0): ended pairs wait in doomed_ until sweep().
  Pairs pairs_;
  // The same pairs by their higher id (pairs_ is ordered by the lower one), so touching() reads only the pairs
  // of one collider.
  std::multimap<std::uint64_t, Pairs::iterator> byHi_;
  std::vector<Pairs::iterator> doomed_;
  int busy_ = 0;
  std::vector<Touch> touching_;
  std::vector<Pairs::iterator> ends_, begins_, stays_;
};

}  // namespace eng
