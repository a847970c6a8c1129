#pragma once
// FriendsRegister: what the friends are doing, kept while the game runs, so that they go with the child from
// room to room. Every character records itself when its scene goes: whether it is parked in the character bar
// or out in that room, where it stands and what it wears; every piece of clothing records which variant it
// holds. A room that starts again reads them back: a friend left out in another room is not in this room's bar,
// one left out here stands where it was, and each wears what it wore. Keys are object names (one character, one
// piece of clothing of a name in the game).
#include <map>
#include <string>

#include "engine/api/Core.h"

namespace vet {

struct FriendsRegister {
  struct Friend {
    bool inBar = true;
    std::string scene;  // the room it was left in, when out of the bar
    eng::Vec3 position;
    int dress = -1, shoes = -1;
  };

  static std::map<std::string, Friend>& friends();
  static std::map<std::string, int>& clothes();  // variant held by each piece of clothing
  // Forgets everything (a new game; tests).
  static void Clear();
};

}  // namespace vet
