/*
 * Plays the opening clip on the object's own animator when the scene starts, and leaves the
 * closing clip to whoever calls CloseSplash. The clips are used here only for their names; if the
 * animator or the clip is missing, nothing plays.
 */
#include "game/shell/SplashController.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"

namespace vet {


ENG_COMPONENT(SplashController) {
  t.field("openingAnimation", &SplashController::openingAnimation);
  t.field("closingAnimation", &SplashController::closingAnimation);
  t.op("OpenSplash", &SplashController::OpenSplash);
  t.op("CloseSplash", &SplashController::CloseSplash);
}

void SplashController::onCreate() { publish(); }

void SplashController::onStart() {
  myAnimator = gameObject().getComponent<eng::Animator>();
  OpenSplash();
}

void SplashController::OpenSplash() { playState(openingAnimation); }
void SplashController::CloseSplash() { playState(closingAnimation); }

void SplashController::playState(const std::shared_ptr<eng::AnimationClip>& clip) {
  if (myAnimator && clip) myAnimator->play(clip->name);
}

}  // namespace vet
