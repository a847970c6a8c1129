#pragma once
// MaskCoverageMeter: shows how much of a mask canvas is gone as the alpha of the sprite on its own object
// (0: nothing transparent yet, 1: all of it), updated at each coverage report of the canvas. A star that
// lights up as the child rubs; the mask fixture's play script reads it.
#include "engine/api/Core.h"

namespace vet {

class LumaroMasking;

class MaskCoverageMeter : public eng::Component {
 public:
  eng::Handle<LumaroMasking> canvas;

  void onEnable() override;
  void onDisable() override;
  void Show(float precentage);

 private:
  eng::Handle<LumaroMasking> subscribed_;
};

}  // namespace vet
