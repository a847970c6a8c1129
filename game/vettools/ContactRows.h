#pragma once
// ContactRows: what a contact component does, as rows. A row is keyed on the running activity, the own object
// (by name or tag), the other side (by name or tag) and the phase of the contact, and holds the handler that
// runs. Each contact component has a table of its own (ContactRows<SawalloCollision>, ...); every activity adds
// its rows from one rows file next to its scene script, so a new activity adds a file and never a case in a
// shared component:
//
//   // game/vetscenes/lion/LionInfectionRows.cpp
//   const bool kRows = ContactRows<SawalloCollision>::Add({
//       {Activity::LionInfection, Match::Name("GumUpperSawallow1"), Match::Tag("Knife"), ContactPhase::Begin,
//        [](Encounter<SawalloCollision>& t) { ... }},
//   });
//
// Lookup: the first row, in the order added, of the running activity whose own, other and phase fit; when
// none fits, the first fitting row for every activity (activity left empty). At most one row runs.
//
// The other side: for a contact, the other object; for a tap there is none (Match::Any() fits); for an
// animation cue (ContactPhase::Cue) it is the cue's name, matched by Match::Name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/api/Core.h"
#include "game/foundation/Activity.h"

namespace vet {

enum class ContactPhase {
  Begin,  // a 2D contact began
  Stay,   // once per physics step while touching
  End,    // the contact ended
  Tap,    // the pointer pressed on the own collider
  Cue,    // an animation event called the component
  Done,   // the component's own measure finished a spot (see each component)
};

class Match {
 public:
  static Match Any() { return Match(By::Any, {}); }
  static Match Name(std::string name) { return Match(By::Name, std::move(name)); }
  static Match Tag(std::string tag) { return Match(By::Tag, std::move(tag)); }

  // Exact, case-sensitive. Without an object, a name is compared with `cue` and a tag never fits.
  bool fits(const eng::GameObject* object, std::string_view cue = {}) const {
    switch (by_) {
      case By::Any: return true;
      case By::Name: return object ? object->name() == value_ : cue == value_;
      case By::Tag: return object && object->compareTag(value_);
    }
    return false;
  }

 private:
  enum class By { Any, Name, Tag };
  Match(By by, std::string value) : by_(by), value_(std::move(value)) {}
  By by_;
  std::string value_;
};

// What a handler is given: the contact component that asks and what it met (not a finger: those are the
// engine's touches).
template <class C>
struct Encounter {
  C& self;                  // the contact component that asks
  eng::GameObject* other;   // the other side of a contact; nullptr for a tap or a cue
  float dt = eng::Time::kFixedStep;  // the physics step a contact report stands for

  eng::GameObject& own() const { return self.gameObject(); }
};

template <class C>
struct ContactRow {
  std::optional<Activity> activity;  // empty: every activity
  Match own;
  Match other;
  ContactPhase phase;
  std::function<void(Encounter<C>&)> handler;
};

template <class C>
class ContactRows {
 public:
  // Appends rows to C's table; returns true so a rows file can keep the result in a constant.
  static bool Add(std::vector<ContactRow<C>> rows) {
    for (auto& r : rows) table().push_back(std::move(r));
    return true;
  }

  static const ContactRow<C>* Find(Activity activity, const eng::GameObject& own, const eng::GameObject* other,
                                   ContactPhase phase, std::string_view cue = {}) {
    const ContactRow<C>* any = nullptr;
    for (const ContactRow<C>& r : table()) {
      if (r.phase != phase || !r.own.fits(&own) || !r.other.fits(other, cue)) continue;
      if (r.activity == activity) return &r;
      if (!r.activity && !any) any = &r;
    }
    return any;
  }

  // Runs the row that fits, for the running activity; false when none does.
  static bool Run(C& self, eng::GameObject* other, ContactPhase phase, std::string_view cue = {}) {
    const ContactRow<C>* row = Find(RunningActivity(), self.gameObject(), other, phase, cue);
    if (!row) return false;
    Encounter<C> encounter{self, other};
    // The handler may destroy the component or end the scene; rows themselves are never removed.
    row->handler(encounter);
    return true;
  }

 private:
  static std::vector<ContactRow<C>>& table() {
    static std::vector<ContactRow<C>> rows;
    return rows;
  }
};

}  // namespace vet
