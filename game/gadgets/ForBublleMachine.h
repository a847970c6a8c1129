#pragma once
// ForBublleMachine: a bubble machine whose bubbles take the colour of the paint bottle that touches it
// (tags "Blue", "Red", "Purple", "Green"); other objects change nothing.
#include "engine/api/Anim.h"
#include "engine/api/Core.h"

namespace vet {

class ForBublleMachine : public eng::Component {
 public:
  eng::Handle<eng::ParticleSystem> myBubbles;
  eng::Color BlueColor{0.3f, 0.6f, 1, 1}, RedColor{1, 0.35f, 0.35f, 1}, PurpleColor{0.7f, 0.45f, 1, 1},
      GreenColor{0.4f, 0.85f, 0.45f, 1};

  void onTriggerBegin(const eng::Contact& contact) override;
};

}  // namespace vet
