#pragma once
// SwitcherObject: an on/off switch in the world (a lamp, a tap, a television). Each tap on its box collider
// either inverts the active state of arrayOfToTurnOn (object mode) or starts and stops its particle effects
// (particle mode). Its sound: object mode loops tappingSound while on (isParticleLoopBased) or plays it once
// per tap when the "Music" setting is 1; particle mode plays it with the effects, and a one-shot switch
// (isParticleLoopBased off) is a burst per tap whose sound stops after the first effect's duration.
//
// touchCount true means off (the next tap turns it on). A tap held on it holds the camera pan. Enabled again
// after a tap, the switch restores the effects and sound its state calls for.
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class SwitcherObject : public eng::Component {
 public:
  bool isParticleSystemBased = false;
  std::vector<eng::Handle<eng::GameObject>> arrayOfToTurnOn;
  bool isAlreadyOn = false;
  std::vector<eng::Handle<eng::ParticleSystem>> arrayOfParticleSystems;
  bool isParticleLoopBased = true;
  Clip tappingSound;
  eng::Handle<eng::AudioSource> audioSourceObject;
  bool touchCount = true;

  void onStart() override;
  void onEnable() override;
  void onUpdate() override;

  void Tapped(eng::Vec2 world);
  void Up();
  void CustomCallFromOthers();

  bool isOn() const { return !touchCount; }

 private:
  void switchOnce(bool markTapped);
  eng::Sequence stopBurstSound(float seconds);

  bool isTapped = false;
};

}  // namespace vet
