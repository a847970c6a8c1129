#pragma once
// NoseGems: the picking point at the tip of the elephant's tweezers ("GemPickObj"), for germs and ants alike
// (both tagged "Germ"). Touching one takes it: the running activity's Begin row (ContactRows<NoseGems>)
// updates the scene, the clip sound plays and, on the next frame, the germ becomes the picking point's child
// at its centre; the picking point then disarms itself (its collider, this component and its body go) so it
// carries one at a time. The tray re-arms it (CollisionForTray::Rearm<NoseGems>).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vet {

class NoseGems : public eng::Component {
 public:
  eng::Handle<eng::GameObject> Temp;  // the germ being taken

  void onCollisionBegin(const eng::Contact& contact) override;

 private:
  // The one-frame delay lets every contact of the physics step run first; the child test keeps the first.
  eng::Sequence takeNextFrame(eng::Handle<eng::GameObject> germ);
};

}  // namespace vet
