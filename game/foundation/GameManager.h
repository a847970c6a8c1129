#pragma once
// GameManager: the process-wide game state. Created on first access, never destroyed or stored: every
// launch starts from the defaults (StartAfresh, as each engine is made).
namespace vet {

class GameManager {
 public:
  static GameManager& Instance();
  // Back to the defaults of a launch.
  static void StartAfresh();

  bool ForUI = false;                     // a modal panel owns the input; world and tool handlers ignore it
  bool ForMiniGame = false;               // a mini game has the screen (nothing sets it)
  bool HandlingInstrumentSounds = false;  // silence the music instruments while true
  int SelectedLevel = 0;                  // highest open activity (0 to the last)
  int CatergorySelection = 0;             // the activity the vet scene runs (its number)
  int addcount = 0;                       // how many activities carry a tick (0 to all)

 private:
  GameManager() = default;
};

}  // namespace vet
