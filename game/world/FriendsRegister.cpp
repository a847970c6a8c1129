/*
 * Keeps two maps in function-local statics, handed out by reference so callers write straight into
 * them, and empties both in Clear.
 */
#include "game/world/FriendsRegister.h"

#include "engine/api/Content.h"

namespace vet {

ENG_LAUNCH_STATE(FriendsRegister) { FriendsRegister::Clear(); }

std::map<std::string, FriendsRegister::Friend>& FriendsRegister::friends() {
  static std::map<std::string, Friend> all;
  return all;
}

std::map<std::string, int>& FriendsRegister::clothes() {
  static std::map<std::string, int> all;
  return all;
}

void FriendsRegister::Clear() {
  friends().clear();
  clothes().clear();
}

}  // namespace vet
