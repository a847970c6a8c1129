#pragma once
// ActivityEnd: how every activity ends. Finishing activity k writes the progress as absolute values:
// `SelectedLevel` = k + 1 (at most 14, the last activity) and `addcount` = k + 1, so k + 1 opens and 0 to k
// carry a tick; replaying an earlier activity moves the progress back to it. The next button then goes back
// to the selection screen through the loading screen.
#include "engine/core/Component.h"
#include "game/foundation/Activity.h"

namespace vet {

class ActivityEnd {
 public:
  static constexpr const char* kHubScene = "SelectionScene";
  static constexpr float kLeaveDelay = 0.5f;  // between the button's sound and the scene change

  static void WriteProgress(Activity finished);
  // The running activity's progress; a number outside 0 to 14 writes nothing.
  static void WriteRunningProgress();

  // Back to the selection screen through "LoadingMenu", at once.
  static void BackToHub();
  // What every next button does after its progress write: the button sound, then, kLeaveDelay seconds later
  // (a timed sequence of `owner`, so it goes with the scene), BackToHub.
  static void Leave(eng::Component& owner);
};

}  // namespace vet
