#pragma once
// TapStream: the water under a kitchen tap, a trigger below its spout. While the tap (a SwitcherObject) runs, a
// cup in the stream ("Cup" tag, with a FillingGlass), held there or standing in the sink, fills with water;
// fillSound plays as each filling starts. A full cup takes no more.
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class FillingGlass;
class SwitcherObject;

class TapStream : public eng::Component {
 public:
  static constexpr const char* kCupTag = "Cup";

  eng::Handle<SwitcherObject> Tap;
  Clip fillSound;

  void onTriggerStay(const eng::Contact& contact) override;
  void onTriggerEnd(const eng::Contact& contact) override;

 private:
  eng::Handle<FillingGlass> filling_;  // the cup filling now, if any
};

}  // namespace vet
