#pragma once
// LionBathWork: runs the lion bath (activity 2). The sponge soaps the lion until the foam is thick, the hose's
// water stream rinses the foam and the mud away, the towel dries the drops; then the happy lion and the next
// button show. The script owns the bath's objects and passes the tools on as in a relay: each tool comes in
// and gets its drag component when the one before it has left. The washing contacts (WashCollision on the
// sponge, the stream "Shower" and the towel; the rows in LionBathRows.cpp) call the step operations below.
//
// A scene without one of the tools, or with one under another name, logs it and skips that tool's step, so
// the bath still ends.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"
#include "game/vettools/ObjectSteps.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class LionBathWork : public eng::Component, public Published<LionBathWork> {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  Ref Sponge, Pipe, towel;  // "Sponge", "Pipe" (its stream is the child "Shower") and "Towel"
  ObjectList AllMuds;       // each gets a box collider when the pipe arrives
  Ref Drops;                // shown for the towel step
  Ref bubble, AllMudObj;    // hidden when the rinse ends
  Ref ElephantSad, HAppyElephant;  // the sad and the happy look of the animal
  Ref Elephant;
  Ref NextBtn;
  Ref MOuse;  // points at the tool of the step
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle, WaterParticle;

  // Where each tool rests during its step.
  static constexpr eng::Vec3 kSpongeRest{5.2f, -3.8f, 0};
  static constexpr eng::Vec3 kPipeRest{5.3f, -3.8f, 0};  // its hose end inside a 4:3 screen too
  static constexpr eng::Vec3 kTowelRest{5.2f, -3.8f, 0};

  void onStart() override;

  // Step operations. Soaped: the foam is thick and the sponge has left; the hose comes and the mud becomes
  // touchable. Rinsed: the foam and the mud are gone; the hose leaves, the drops show and the towel comes.
  // Dried: the towel leaves; the happy lion and the next button show.
  void Soaped();
  void Rinsed();
  void Dried();

  // The next button (ActivityEnd::Finish): the progress is written and the selection screen comes.
  void BackToScene();

 private:
  // The tool glides to its resting place, then gets its drag component, the hint shows and the idle hint
  // waits for the tool to be brought to the first spot of `spots`; without the tool `skip` runs instead.
  void bringIn(Ref LionBathWork::*tool, const char* field, eng::Vec3 rest, Ref LionBathWork::*spots,
               void (LionBathWork::*skip)());
  // The steps that wait for a tool's move (an empty tween: nothing to wait for), as sequences of the script.
  eng::Sequence comeIn(eng::TweenRef entry, Ref LionBathWork::*tool, Ref LionBathWork::*spots);
  eng::Sequence towelComes(eng::TweenRef pipeOut);
  eng::Sequence happyEnd(eng::TweenRef towelOut);
  void celebrate();
};

}  // namespace vet
