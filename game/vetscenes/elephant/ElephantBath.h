#pragma once
// ElephantBath: the stages of the bath (Activity::ElephantBath). The elephant is muddy; the sponge soaps it
// (foam up), the hose rinses the foam and the mud away (foam down), and the towel dries the drops; then the
// happy elephant shows. The contacts themselves are WashCollision's; these are the steps between the tools.
#include "engine/api/Core.h"
#include "game/vetscenes/HubScript.h"

namespace vet {

class GeneralElephantWork;

class ElephantBath : public HubStage<GeneralElephantWork> {
 public:
  static constexpr eng::Vec3 kPipeIn{5.3f, -3.8f, 0};  // its hose end inside a 4:3 screen too
  static constexpr eng::Vec3 kTowelIn{5.2f, -3.8f, 0};

  using HubStage::HubStage;

  void Start() override;
  void Soaped();   // the sponge has left
  void Rinsed();   // the shower has rinsed the foam
  void Dried();    // the towel has dried the drops

 private:
  eng::Sequence pipeForTowel();
  eng::Sequence towelOut();
};

}  // namespace vet
