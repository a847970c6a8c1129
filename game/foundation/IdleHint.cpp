/*
 * Counts idle time for one awaited move and, once the limit is reached, pulses an object and runs
 * a looping hand gesture. The static calls go through the published instance to wait, which clears
 * any visible hint before storing the new move. show and hide bracket each hint, and the run
 * number they advance tells a suspended gesture that it is outdated.
 */
#include "game/foundation/IdleHint.h"

#include <cmath>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(IdleHint) {
  t.field("Hand", &IdleHint::Hand);
  t.field("HandTip", &IdleHint::HandTip);
  t.field("IdleSeconds", &IdleHint::IdleSeconds);
  t.field("Grow", &IdleHint::Grow);
}

void IdleHint::WaitForDrag(const Ref& tool, const Ref& target, const Ref& grip) {
  if (IdleHint* h = instance.get()) h->wait(Move::Drag, tool, target, grip ? grip : tool, {});
}

void IdleHint::WaitForTap(const Ref& target, const Ref& sceneHint) {
  if (IdleHint* h = instance.get()) h->wait(Move::Tap, target, target, target, sceneHint);
}

void IdleHint::Stop() {
  if (IdleHint* h = instance.get()) h->wait(Move::None, {}, {}, {}, {});
}

void IdleHint::onStart() {
  publish();
  if (Hand) Hand->setActive(false);
}

void IdleHint::wait(Move move, const Ref& tool, const Ref& target, const Ref& grip, const Ref& sceneHint) {
  // Must come first, while the old hint's pulse can still be ended and its object's scale
  // restored.
  hide();
  move_ = (tool && target) ? move : Move::None;
  tool_ = tool;
  target_ = target;
  grip_ = grip;
  sceneHint_ = sceneHint;
  idle_ = 0;
}

void IdleHint::onUpdate() {
  if (move_ == Move::None) return;
  // An inactive or destroyed tool or target restarts the count, so the full wait begins once both
  // are active.
  if (!tool_ || !target_ || !tool_->activeInHierarchy() || !target_->activeInHierarchy()) {
    hide();
    idle_ = 0;
    return;
  }
  const eng::Input& input = eng::system<eng::Input>();
  if (input.primaryHeld() || input.primaryDown() || GameManager::Instance().ForUI) {
    hide();
    idle_ = 0;
    return;
  }
  idle_ += eng::Time::deltaTime();
  if (!showing_ && idle_ >= IdleSeconds) show();
}

void IdleHint::onDisable() { hide(); }

void IdleHint::show() {
  showing_ = true;
  // Remembers the pulsing object and its resting scale, so hide can restore exactly what was
  // changed.
  pulsing_ = tool_;
  pulseBase_ = tool_->localScale();
  pulse_ = eng::Tween::scale(*tool_, pulseBase_ * Grow, kPulseSeconds)
               .ease(eng::Ease::InOutSine)
               .loops(-1, eng::LoopType::Yoyo);
  // The pulse is already running at this point; only the hand is left out.
  if (move_ == Move::Tap && sceneHint_ && sceneHint_->activeInHierarchy()) return;
  if (!Hand) return;
  Hand->setActive(true);
  startSequence(gesture(++run_));
}

void IdleHint::hide() {
  if (!showing_) return;
  showing_ = false;
  ++run_;
  // The pulse is killed before the scale is reset, or it could go on changing it. The object may
  // be gone by now, hence the check.
  pulse_.kill();
  if (pulsing_) pulsing_->setLocalScale(pulseBase_);
  pulsing_.reset();
  if (Hand) {
    eng::Tween::kill(*Hand);
    Hand->setActive(false);
  }
}

// With HandTip.y at 0.67 the margin is 1.34: if the view ends at -5, a point at -4 is too low and
// one at -3.5 is not.
bool IdleHint::tooLow(eng::Vec3 point) const {
  const eng::Camera* camera = eng::Camera::main();
  // The hand reaches about twice its fingertip's height above its centre below the fingertip.
  return camera && point.y - 2 * HandTip.y < camera->viewBounds().min().y;
}

// The hand's gesture, until the hint hides (a later run ends this one at its next step).
eng::Sequence IdleHint::gesture(int run) {
  while (run == run_ && Hand && grip_ && target_) {
    const bool turned = tooLow(grip_->position()) || tooLow(target_->position());
    const float a = turned ? kTurnedDegrees * eng::kDegToRad : 0;
    // Rotates the fingertip offset with the hand. At 150 degrees (-0.11, 0.67) becomes about
    // (-0.24, -0.64), and subtracting it below puts the fingertip on the point.
    const eng::Vec3 tip{HandTip.x * std::cos(a) - HandTip.y * std::sin(a),
                        HandTip.x * std::sin(a) + HandTip.y * std::cos(a), 0};
    Hand->setRotation(turned ? kTurnedDegrees : 0);
    eng::Vec3 from = grip_->position() - tip;
    eng::Vec3 to = target_->position() - tip;
    from.z = to.z = 0;
    if (move_ == Move::Drag) {
      Hand->setPosition(from);
      eng::Tween::move(*Hand, to, kGlideSeconds).ease(eng::Ease::InOutSine);
      co_await eng::WaitSeconds{kGlideSeconds + kRestSeconds};
    } else {
      // Starts a little right of and below the target; two yoyo loops move in and back, 0.9
      // seconds, before the 0.8 second rest.
      Hand->setPosition(to + eng::Vec3{0.25f, -0.25f, 0});
      eng::Tween::move(*Hand, to, kPulseSeconds).ease(eng::Ease::OutSine).loops(2, eng::LoopType::Yoyo);
      co_await eng::WaitSeconds{2 * kPulseSeconds + kRestSeconds};
    }
  }
}

}  // namespace vet
