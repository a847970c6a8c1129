#pragma once
// A made-up sixteenth activity, added the way every activity adds its behaviour: one rows file
// (SixteenthActivityRows.cpp) and nothing else; no shared component, table or other activity's file changes.
// Its rows write down what ran, for the tests to read.
#include <string>
#include <vector>

#include "game/foundation/Activity.h"

namespace vettest {

inline constexpr vet::Activity kSixteenth = static_cast<vet::Activity>(vet::kActivityCount);

struct SixteenthLog {
  static std::vector<std::string>& lines() {
    static std::vector<std::string> all;
    return all;
  }
};

}  // namespace vettest
