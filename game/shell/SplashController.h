#pragma once
// SplashController: an opening animation played over a scene when it starts, and a closing one played before
// a door leads out of it. The clips' names are the animator states.
#include <memory>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

class SplashController : public eng::Component, public Published<SplashController> {
 public:
  std::shared_ptr<eng::AnimationClip> openingAnimation;
  std::shared_ptr<eng::AnimationClip> closingAnimation;
  eng::Handle<eng::Animator> myAnimator;

  void onCreate() override;
  void onStart() override;
  void OpenSplash();
  void CloseSplash();

 private:
  void playState(const std::shared_ptr<eng::AnimationClip>& clip);
};

}  // namespace vet
