#pragma once
// LionBathWork: runs the lion bath (activity 2). The sponge soaps the lion until the foam is thick, the hose's
// water stream rinses the foam and the mud away, the towel dries the drops; then the happy lion and the next
// button show. The script brings in the sponge; the washing contacts (WashCollision, on the sponge, the
// stream "Shower" and the towel) pass the tools on and end the bath through `instance`.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/vettools/VetActions.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class LionBathWork : public eng::Component {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  static eng::Handle<LionBathWork> instance;

  Ref Sponge, Pipe, towel;  // "Sponge", "Pipe" (its stream is the child "Shower") and "Towel"
  ObjectList AllMuds;       // each gets a box collider when the pipe arrives
  Ref Drops;                // shown for the towel step
  Ref bubble, AllMudObj;    // hidden when the rinse ends
  Ref ElephantSad, HAppyElephant;  // the sad and the happy look of the animal
  Ref Elephant;
  Ref NextBtn;
  Ref MOuse;  // points at the tool of the step
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle, WaterParticle;

  void onStart() override;
  // The next button: the progress is written (this is the only place it is) and the selection screen comes.
  void BackToScene();
};

}  // namespace vet
