#pragma once
// terynaam: switches coverage reporting on for the mask canvas on its object. While it is enabled its
// listener (which does nothing) is subscribed to the canvas's OnPrecentageAlphaChange, and a canvas measures
// and completes only while it has a listener.
#include "engine/api/Core.h"

namespace vet {

class LumaroMasking;

class terynaam : public eng::Component {
 public:
  void onEnable() override;
  void onDisable() override;
  void koibnaam(float per);

 private:
  eng::Handle<LumaroMasking> canvas_;  // the canvas subscribed to, so the same one is left
};

}  // namespace vet
