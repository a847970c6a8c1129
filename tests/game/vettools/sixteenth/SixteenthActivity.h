#pragma once
// A made-up sixteenth activity, added the way every activity is added, with its own files and one catalogue
// row, and nothing else: no shared component, table or other activity's file changes. Its files: the rows
// (SixteenthActivityRows.cpp), the scene script (SixteenthScript), the scene (sixteenth_scene.py) and the
// catalogue row with its card (make_sixteenth_content.py, which makes a content folder of the game's content
// plus these; the game's own catalogue never lists it, so no child sees it). Its rows write down what ran, for
// the tests to read.
#include <string>
#include <vector>

#include "game/foundation/Activity.h"

namespace vettest {

// Its catalogue row follows the game's fifteen.
inline constexpr vet::Activity kSixteenth = static_cast<vet::Activity>(15);

struct SixteenthLog {
  static std::vector<std::string>& lines() {
    static std::vector<std::string> all;
    return all;
  }
};

}  // namespace vettest
