#pragma once
// PonyBath: the pony's bath (activity 13), a relay of three tools. The sponge comes in; while it rubs the
// pony the foam builds up (WashCollision), and when the foam is full the sponge leaves (Soaped) and the hose
// comes; rinsing the foam away takes the mud with it (Rinsed) and brings the towel; drying the drops (Dried)
// ends the bath with the happy pony. The contact rows (PonyBathRows.cpp) call these steps.
#include "engine/api/Core.h"
#include "game/vetscenes/HubScript.h"

namespace vet {

class HorseWorkingScript;

class PonyBath : public HubStage<HorseWorkingScript> {
 public:
  using HubStage::HubStage;

  void Start() override;
  void Soaped();
  void Rinsed();
  void Dried();

 private:
  using Ref = eng::Handle<eng::GameObject>;
  // The steps between the child's actions: each waits for its tweens and goes with the hub.
  eng::Sequence toolIn(Ref tool, eng::Vec3 to, Ref target, Ref grip = {});
  eng::Sequence pipeForTowel();
  eng::Sequence towelOut();
};

}  // namespace vet
