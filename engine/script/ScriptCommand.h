#pragma once
// The parsed form of a play script: one ScriptCommand per command line, conditions for `until` and `expect`.
// ScriptParser makes them; ScriptRunner runs them.
#include <string>
#include <vector>

#include "engine/script/ScriptTarget.h"

namespace eng {

struct ScriptCondition {
  enum class Kind { Scene, Active, Inactive, Gone, Game, Setting, Interactable, NotInteractable, Sprite, Alpha, Logged,
                    Inside, NotLogged, Shown, NotShown, Scale };
  // Shown, NotShown: what the platform overlay shows over the game now.
  enum class Overlay { Advert, RateDialog, Gate };
  enum class Compare { Less, LessEqual, Equal, GreaterEqual, Greater };

  Kind kind = Kind::Scene;
  ScriptTarget target;  // Active, Inactive, Gone, Interactable, NotInteractable, Sprite, Alpha, Inside, Scale
  ScriptTarget area;    // Inside: the object whose screen rectangle must hold the target's point
  std::string name;     // Scene: the scene; Game, Setting: the field or key; Sprite: the asset; Logged, NotLogged: the text
  std::string value;    // Game: the expected value as written
  int number = 0;       // Setting: the expected value
  Compare compare = Compare::Equal;  // Alpha, Scale
  Overlay overlay = Overlay::Advert;  // Shown, NotShown
  float amount = 0;                  // Alpha, Scale
};

struct ScriptCommand {
  enum class Kind {
    Tap, Press, Move, Bring, Release, Drag, Scrub, Key, FingerDown, FingerMove, FingerUp,  // gestures
    Wait, Until, Expect,                                                                     // time and checks
    SetGame, SetSetting, Network, Load, Screenshot, Note                                     // set-up and output
  };

  Kind kind = Kind::Note;
  int line = 0;          // 1-based line of the script file
  std::string source;    // the line as written, comment removed, for messages
  ScriptTarget target;   // Tap, Press, Move, Scrub, FingerDown, FingerMove: T; Bring: PART; Drag: A
  ScriptTarget to;       // Bring: T; Drag: B
  float seconds = 0;     // Move, Bring, Drag, Scrub, FingerMove: the glide; Wait; Until: the limit
  float hold = 0;        // Drag
  int times = 0;         // Scrub
  int finger = 0;        // FingerDown, FingerMove, FingerUp
  ScriptCondition condition;  // Until, Expect
  std::string name;      // SetGame, SetSetting: the field or key; Load: the scene; Screenshot: the file; Note: the text
  std::string value;     // SetGame
  int number = 0;        // SetSetting
  bool on = false;       // Network
};

struct Script {
  std::string file;  // as given, for "FILE:LINE:" messages
  std::vector<ScriptCommand> commands;
};

}  // namespace eng
