#pragma once
// EffectOnCue: plays one sound effect when an animation event (or a button) calls PlayCue. Scenes use it for
// the sounds that belong to a moment of an animation: the knife's cut, the tray's plop, the bottle's pour.
#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"

namespace vet {

class EffectOnCue : public eng::Component {
 public:
  Clip clip;

  void PlayCue();
};

}  // namespace vet
