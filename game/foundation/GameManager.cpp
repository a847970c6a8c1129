/*
 * Holds the single game state and exposes its fields by name as text. Each registered field pairs
 * a getter with a setter that returns false, leaving the value unchanged, when the text doesn't
 * parse.
 */
#include "game/foundation/GameManager.h"

#include <string>

#include "engine/api/Content.h"

namespace vet {
namespace {

// The lambdas capture the member pointer and look up the instance on each call, so one helper
// serves every flag.
eng::GlobalField flag(bool GameManager::*member) {
  return {[member] { return std::string(GameManager::Instance().*member ? "true" : "false"); },
          [member](const std::string& v) {
            if (v != "true" && v != "false") return false;
            GameManager::Instance().*member = v == "true";
            return true;
          }};
}

eng::GlobalField number(int GameManager::*member) {
  return {[member] { return std::to_string(GameManager::Instance().*member); },
          [member](const std::string& v) {
            try {
              std::size_t used = 0;
              int n = std::stoi(v, &used);
              // The whole text must be used: "12x" stops after 2 of 3 characters and is refused.
              // Text without a number, or a number too large for int, throws and is refused below.
              if (used != v.size()) return false;
              GameManager::Instance().*member = n;
              return true;
            } catch (...) {
              return false;
            }
          }};
}

// Play scripts read and write the game-wide state by field name.
[[maybe_unused]] const bool kRegistered = [] {
  eng::Registry::addGlobal("ForUI", flag(&GameManager::ForUI));
  eng::Registry::addGlobal("ForMiniGame", flag(&GameManager::ForMiniGame));
  eng::Registry::addGlobal("HandlingInstrumentSounds", flag(&GameManager::HandlingInstrumentSounds));
  eng::Registry::addGlobal("SelectedLevel", number(&GameManager::SelectedLevel));
  eng::Registry::addGlobal("CatergorySelection", number(&GameManager::CatergorySelection));
  eng::Registry::addGlobal("addcount", number(&GameManager::addcount));
  return true;
}();

}  // namespace

GameManager& GameManager::Instance() {
  static GameManager instance;
  return instance;
}

// Assigns over the existing object, so references obtained from Instance stay valid and see the
// defaults.
void GameManager::StartAfresh() { Instance() = GameManager(); }

ENG_LAUNCH_STATE(GameManager) { GameManager::StartAfresh(); }

}  // namespace vet
