#pragma once
// PlaceholderActivity: stands in for an activity whose own scene script is not built yet. It hides the banner
// like every activity, cheers the animal up when it is tapped, and its next button finishes the activity
// by the progression contract and goes back to the selection screen.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace vet {

class PlaceholderActivity : public eng::Component {
 public:
  eng::Handle<eng::GameObject> Animal;     // tapped to cheer it up
  std::shared_ptr<eng::Sprite> HappyFace;  // shown once cheered up
  eng::Handle<eng::GameObject> NextBtn;    // pops in once cheered up
  eng::Handle<eng::GameObject> Sparkles;   // a particle effect played on the cheer
  eng::Handle<eng::GameObject> Hint;       // points at the animal until it is cheered up

  void onStart() override;
  void CheerUp();
  void BackToScene();
};

}  // namespace vet
