#pragma once
// MusicBoxCrank: a music box the child winds by hand, selected through the scene's TouchController (its
// ActionHandler's callbacks are registered here). Pressed, it holds the camera pan, gives the crank a first
// turn and starts its tune, looping on its own source; held, the crank turns and the star on top spins
// (kDegreesPerSecond); let go, the tune stops and the pan is free again. The pose stays where the hand left it.
#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class MusicBoxCrank : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 300;
  static constexpr float kFirstTurn = 30;  // degrees, at the press, so even a quick tap shows
  static constexpr float kVolume = 0.5f;

  eng::Handle<eng::GameObject> crank;
  eng::Handle<eng::GameObject> star;
  Clip tune;

  void onEnable() override;
  void onDisable() override;

  bool playing() const;

 private:
  void press();
  void turn(float degrees);
  void release();

  eng::Handle<eng::AudioSource> source_;
  bool held_ = false;
};

}  // namespace vet
