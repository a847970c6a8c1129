#pragma once
// ElephantTweezers: the tweezers and the tray of the elephant's infection and ants. They come in after the
// trimming (infection) or the ant picture (ants); the picking point carries one germ or ant at a time, the
// tray takes it with a small hop and re-arms the picking point; the last of the batch (seven germs, four
// ants) sends tweezers, tray and pictures away and shows the happy elephant.
#include "engine/api/Core.h"
#include "game/foundation/Activity.h"

namespace vet {

class CollisionForTray;
class GeneralElephantWork;

class ElephantTweezers {
 public:
  static constexpr eng::Vec3 kTweezersIn{6.26f, -4.3f, 0};  // drawn whole, 4:3 screens too
  static constexpr eng::Vec3 kTweezersOut{20, 5, 0};
  static constexpr eng::Vec3 kSweptAway{-20, -4.63f, 0};
  static constexpr eng::Vec2 kBoxSize{2, 2};
  static constexpr eng::Vec2 kBoxOffset{-1.41f, 1.56f};
  static constexpr int kGerms = 7;
  static constexpr int kAnts = 4;

  explicit ElephantTweezers(GeneralElephantWork& hub) : hub_(hub) {}

  // The rows of an activity that picks with these tweezers: the picking point takes (Take) and the tray
  // takes the drop (Drop) in `activity`, whose step ends after `batch` drops. Returns true, for a rows file's
  // constant.
  static bool AddRows(Activity activity, int batch);

  // The tweezers and the tray come in; `forAnts` adds the arrow sound and the sparkles of the ants.
  void BringIn(bool forAnts);
  // The picking point has touched a germ (or an ant).
  void Take(eng::GameObject& germ);
  // A carried germ has touched the tray's drop zone; `batch` germs end the step.
  void Drop(CollisionForTray& tray, eng::GameObject& germ, int batch);
  // The batch is in the tray.
  void Out();

 private:
  // The steps between the child's actions, as sequences of the hub (they go with it).
  eng::Sequence bringIn(bool forAnts);
  eng::Sequence out();
  // The idle hint's next move: the tweezers' picking point to the next germ or ant still in its close-up.
  void waitForNext();

  GeneralElephantWork& hub_;
};

}  // namespace vet
