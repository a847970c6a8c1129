#pragma once
// ActivityCatalogue: the activities that exist, one row each, read from content/activities.json:
//
//   { "activities": [
//       {"name": "LionInfection", "scene": "LionWorkingScene", "card": "lion_infection",
//        "button": "LionInfectionFunction", "progress": "finale"},
//       ... ] }
//
// A row's position is the activity's number (its selection-screen card, CatergorySelection while it runs, the
// unit of the progress fields). `scene` is the scene the card leads to (several activities may share one hub
// scene); `card` the card's picture, sprites/selection/<card>.svg; `button` the SelectionScript operation the
// card is bound to (a row without one binds SelectionScript.Choose with its number); `progress` when the
// finished activity writes its progress: "next" (the default: when its next button is pressed) or "finale"
// (when its happy end shows); `winSound` whether the happy end plays the win sound: "finale" (the default:
// right after its task-complete stars) or "step" (only the activity's steps play theirs: the baths and the
// lion's teeth play one just before the happy end). The selection screen, the scene list and the progress writes all come from here
// (tools/scenes/make_scenes.py reads the same file), so a new activity is its own files plus one row.
//
// The code's names for the activities (Activity.h) are the positions of the fifteen rows it refers to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Activity.h"

namespace eng {
class Assets;
}

namespace vet {

class ActivityCatalogue {
 public:
  static constexpr const char* kFile = "activities.json";

  struct Row {
    std::string name, scene, card, button;
    bool progressAtFinale = false;  // "progress": "finale"
    bool winSoundAtFinale = true;   // not "winSound": "step"
  };

  // The catalogue of the running engine's content folder, read on first use (again when the folder changes);
  // empty when no engine runs or it has no content folder. Throws eng::ContentError on a bad file.
  static const ActivityCatalogue& Get();
  // Reads activities.json of `content`; throws eng::ContentError naming the file and the row.
  static ActivityCatalogue Read(eng::Assets& content);

  int count() const { return static_cast<int>(rows_.size()); }
  // The row of activity number `code`, or nullptr outside 0 to count() - 1.
  const Row* row(int code) const;
  // The number of the activity named `name`.
  std::optional<int> code(std::string_view name) const;
  // Whether `scene` is the scene of one activity or more.
  bool hasScene(std::string_view scene) const;
  // The activity that ends in scene `scene`: the running one (`running`) when that is played there, else the
  // scene's only activity; none for a scene of several activities that runs none of them, or of none.
  std::optional<Activity> endingIn(std::string_view scene, int running) const;

 private:
  std::vector<Row> rows_;
};

}  // namespace vet
