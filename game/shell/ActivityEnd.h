#pragma once
// ActivityEnd: how every activity ends. Finishing activity k writes the progress as absolute values:
// `SelectedLevel` = k + 1 (at most the last activity) and `addcount` = k + 1, so k + 1 opens and 0 to k
// carry a tick; replaying an earlier activity moves the progress back to it. The next button then goes back
// to the selection screen through the loading screen.
//
// Which activity a scene finishes, and when its progress is written, is the catalogue's (ActivityCatalogue):
// the running activity when the scene is its scene, else the scene's only activity; written by Celebrate for
// a row marked "progress": "finale", by Finish (the next button) for every other. So every activity's script
// calls the same two, Celebrate at its happy end and Finish from its next button, and names no number.
//
// Every happy end celebrates here, the same in each activity (Celebrate): the animal cheers (its parts play
// its "Cheer" clip together, a relative clip its scene puts on the first part's AnimationPlayer), confetti
// falls over the scene and the cheer sounds; kCelebrationSeconds later the next button comes in and
// pulses, and only then is the rate-the-app service asked (RateRequest), so nothing covers the celebration.
#include <optional>
#include <vector>

#include "engine/api/Core.h"
#include "game/foundation/Activity.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class ActivityEnd {
 public:
  static constexpr const char* kHubScene = "SelectionScene";
  static constexpr float kLeaveDelay = 0.5f;  // between the button's sound and the scene change
  static constexpr float kCelebrationSeconds = 2;
  static constexpr const char* kCheerSound = "sounds/celebrate.wav";
  static constexpr const char* kCheerClip = "Cheer";

  static void WriteProgress(Activity finished);
  // The activity the active scene finishes (see above), if any.
  static std::optional<Activity> Ending();

  // Back to the selection screen through "LoadingMenu", at once.
  static void BackToHub();
  // What every next button does: the progress of the activity ending here, unless its happy end wrote it,
  // then Leave.
  static void Finish(eng::Component& owner);
  // The button sound, then, kLeaveDelay seconds later (a timed sequence of `owner`, so it goes with the
  // scene), BackToHub.
  static void Leave(eng::Component& owner);

  // The first object of the running scenes with that name (an animal's part the script holds no field for).
  static eng::Handle<eng::GameObject> Find(const char* name);
  // The happy end, after the script has shown the animal's happy pose: the progress of the activity ending
  // here when the catalogue writes it at the finale; the scene's `taskComplete` stars (may be empty) with the
  // win sound, unless the catalogue's row leaves it to the activity's steps ("winSound": "step"); then
  // the celebration: `animal` (the parts of the animal, moving as one; empty ones are skipped) cheers with its
  // clip, confetti falls, the cheer sounds; then `nextButton` (may be empty) shows and pulses, the log says
  // "Happy end: celebrated" and the rate prompt is asked. The steps are a timed sequence of `owner`.
  static void Celebrate(eng::Component& owner, const eng::Handle<eng::ParticleSystem>& taskComplete,
                        const std::vector<eng::Handle<eng::GameObject>>& animal,
                        const eng::Handle<eng::GameObject>& nextButton);
};

}  // namespace vet
