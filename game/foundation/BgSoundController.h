#pragma once
// BgSoundController: keeps one background-music object alive from scene to scene. A scene that brings its
// own music object while one survives loses its copy, so the music never breaks.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

class BgSoundController : public eng::Component, public Published<BgSoundController> {
 public:
  static BgSoundController* Instance() { return instance.get(); }
  void onCreate() override;

 private:
};

}  // namespace vet
