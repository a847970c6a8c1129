#pragma once
// Activity: the code's names for the fifteen activities of the catalogue (content/activities.json, read by
// ActivityCatalogue), each the position of its row there. The number of an activity is its button's index on
// the selection screen, the value of GameManager.CatergorySelection while it runs and the unit of the progress
// fields; play scripts and scenes keep using the number, code compares names. How many activities there are
// is the catalogue's: a new activity names itself in its own files (Activity{its row}).
#include "game/foundation/GameManager.h"

namespace vet {

enum class Activity : int {
  LionInfection = 0,
  LionTeeth = 1,
  LionBath = 2,
  LionHair = 3,
  LionDress = 4,
  ElephantInfection = 5,
  ElephantAnts = 6,
  ElephantTreatment = 7,
  ElephantBath = 8,
  ElephantDress = 9,
  PonyCheck = 10,
  PonyTreatment = 11,
  PonyHair = 12,
  PonyBath = 13,
  PonyDress = 14,
};

constexpr int Code(Activity a) { return static_cast<int>(a); }

// The activity the vet scene runs. A number outside the catalogue (a play script may set one) names no
// activity and matches no row.
inline Activity RunningActivity() { return static_cast<Activity>(GameManager::Instance().CatergorySelection); }

}  // namespace vet
