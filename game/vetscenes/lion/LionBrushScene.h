#pragma once
// LionBrushScene: runs the lion's hair activity (activity 3). The child brushes the lion's tangled mane until
// the tangles are gone; then the happy lion and the next button show. The script brings the brush in; the
// tangled hair's contact (HairCollision; the rows in LionHairRows.cpp) fades the tangles and calls Brushed.
//
// A scene without the brush (or with one under another name) logs it and ends the activity at once, so it
// never stops on a missing tool.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class LionBrushScene : public eng::Component, public Published<LionBrushScene> {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  Ref Brush;  // "HairBrush"
  Ref NextBtn;
  Ref HappyLion, NormalLion;
  Ref Mouse;  // points at the brush
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle, HairParticle;

  static constexpr eng::Vec3 kBrushRest{5.06f, -2.74f, 0};

  void onStart() override;
  // The tangles are gone: the brush leaves and the happy lion and the next button show.
  void Brushed();
  // The next button (ActivityEnd::Finish): the progress is written and the selection screen comes.
  void BackToScene();
};

}  // namespace vet
