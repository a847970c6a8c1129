#pragma once
// GemsCollision: the picking point at the tip of the lion's tweezers ("GemPickObj"). Touching a germ takes
// it: the running activity's Begin row (ContactRows<GemsCollision>) updates the scene (the tweezers snap, the
// germ leaves the list of germs to pick), the clip sound plays and, on the next frame, the germ becomes the
// picking point's child; the picking point then disarms itself (its collider, this component and its body
// go) so it carries one germ at a time, and the Done row runs. The tray re-arms it (CollisionForTray).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vet {

class GemsCollision : public eng::Component {
 public:
  eng::Handle<eng::GameObject> Temp;  // the germ being taken

  static constexpr const char* kPickerName = "GemPickObj";
  static constexpr const char* kGermTag = "Germ";

  void onCollisionBegin(const eng::Contact& contact) override;

 private:
  // The one-frame delay lets every contact of the physics step run first; the child test keeps the first.
  eng::Sequence takeNextFrame(eng::Handle<eng::GameObject> germ);
};

}  // namespace vet
