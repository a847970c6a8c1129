#pragma once
// LoadingRoute: going to a scene through the loading screen. GoTo stores the scene in `next` and loads the
// loading screen (kScreen, the shell's LoadingMenuScene), which fills its bar and then loads `next`. For every
// caller, from the shell's menus to the world's doors, none of which needs the screen itself.
#include <string>

namespace vet {

class LoadingRoute {
 public:
  static constexpr const char* kScreen = "LoadingMenu";
  static inline std::string next;  // the scene the loading screen leads to

  static void GoTo(const std::string& scene);
};

}  // namespace vet
