#pragma once
// InteractableEventHandler: the "using" gesture of a held object (a shaker pours, a can waters): on pick-up it
// tilts to rotationAngle in 0.5 s, plays its particles and loops its sound through the sound service; on
// release it tilts back in 0.2 s and both stop.
#include "engine/api/Anim.h"
#include "engine/api/Audio.h"
#include "engine/api/Core.h"

namespace vet {

class Interactable;

class InteractableEventHandler : public eng::Component {
 public:
  float rotationAngle = 0;
  float initialAngle = 0;
  eng::Handle<eng::ParticleSystem> grainPS;
  std::shared_ptr<eng::AudioClip> soundToPlay;

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  void StartEffect();
  void EndEffect();

 private:
  eng::Handle<Interactable> item_;
};

}  // namespace vet
